# The commands a person types. The build itself is described in CMakeLists.txt.

PREFIX ?= /usr/local
BUILD ?= build
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=Release
JOBS ?= $(shell nproc)

.PHONY: build run test test-sanitized lint bench bench-large install clean configure configure-tests

build: configure
	cmake --build $(BUILD) -j $(JOBS) --target programs

run: build
	test -e $(BUILD)/agency/havrel.db || $(BUILD)/bin/havrel --data $(BUILD)/agency init --sample
	$(BUILD)/bin/havrel --data $(BUILD)/agency

test: configure-tests
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) -j $(JOBS) --output-on-failure --no-tests=error

test-sanitized:
	$(MAKE) test BUILD=build-sanitized CMAKE_FLAGS='-DCMAKE_BUILD_TYPE=None -DHAVREL_SANITIZE=ON'

lint: configure-tests
	scripts/lint $(BUILD)

bench: build configure-tests
	cmake --build $(BUILD) -j $(JOBS) --target havrel_bench
	$(BUILD)/bench/havrel_bench

# The forms and every list at a million tasks, which take some minutes to set up and run.
bench-large: build configure-tests
	cmake --build $(BUILD) -j $(JOBS) --target havrel_bench
	$(BUILD)/bench/havrel_bench --million

# Installs what `make build` made, and builds nothing: run as root, a build would leave files in
# the build tree that its owner could no longer replace.
install:
	@test -e $(BUILD)/bin/havrel || { echo 'Nothing to install yet: run make build first, without sudo.' >&2; exit 1; }
	cmake --install $(BUILD) --prefix $(PREFIX)
	chown --reference=$(BUILD) $(BUILD)/install_manifest.txt

clean:
	rm -rf build build-sanitized

# Running the programs needs only what builds them; the tests and the lint tools come with make test.
configure:
	@scripts/install-packages packages.txt
	@test -e $(BUILD)/build.ninja || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

# A build set up before the test packages were there is set up again to take in the tests.
configure-tests:
	@scripts/install-packages packages.txt packages-test.txt
	@test -e $(BUILD)/tests/CTestTestfile.cmake || cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
