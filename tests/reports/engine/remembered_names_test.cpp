/*
 * Checks that names looked up through RememberedNames match what the client and employee files
 * hold, however often they are asked for and whoever changed the files meanwhile. The fixture
 * opens both files through one gateway, while the agency writes to the same data as another
 * station and outside() does so through a database connection of its own. Most tests look a name
 * up, change the data and look again, so that an answer kept too long shows up.
 */
#include "reports/engine/remembered_names.h"

#include "platform/program_error.h"
#include "runtime/data_schema.h"
#include "runtime/text.h"
#include "support/errors.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

// Makes a client code of four digits, so 7 becomes 0007 and numeric order is also key order.
std::string code(int number) { return right_aligned(std::to_string(number), 4, '0'); }

class RememberedNamesOfFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    clients.open();
    employees.open();
  }

  std::string name(std::string_view client) {
    return std::string(trim_trailing_blanks(names.name_of(clients, client)));
  }

  /// Puts clients 0 up to `count`, as another station would.
  void put_clients(int count) {
    agency.at_once([&] {
      for (int number = 0; number < count; ++number) {
        agency.put(client_record::file, code(number) + "Client " + std::to_string(number));
      }
    });
  }

  /// Runs SQL as another program would.
  void outside(const std::string& sql) {
    // The connection is a temporary and closes at the end of the statement, before the test goes
    // on to its next lookup.
    Database(database_path(agency.data_path()), {agency.clock}).execute(sql);
  }

  // The order of these members matters: the gateway is built from the agency and both files from
  // the gateway, and they are destroyed in reverse.
  Agency agency;
  FileGateway files{agency.data_path(), agency.options, {agency.clock}};
  ClientFile clients{files};
  EmployeeFile employees{files};
  RememberedNames names{std::size_t{1} << 20};
};

TEST_F(RememberedNamesOfFiles, AreTheFilesOwnAndFollowWhatAnotherStationSaves) {
  agency.put(client_record::file, "ACMEAcme Tools");
  EXPECT_EQ(name("ACME"), "Acme Tools");
  EXPECT_EQ(name("BOLT"), "*** Not in file ***");

  // BOLT has just been answered as not in file. That answer, like the old name of ACME, must not
  // outlive the save that follows.
  files.release_locks();
  agency.put(client_record::file, "ACMEAcme Hardware");
  agency.put(client_record::file, "BOLTBolt & Nut");
  EXPECT_EQ(name("ACME"), "Acme Hardware");
  EXPECT_EQ(name("BOLT"), "Bolt & Nut");
}

TEST_F(RememberedNamesOfFiles, OfOneFileStandWhileAnotherProgramWritesToAnother) {
  agency.put(client_record::file, "ACMEAcme Tools");
  EXPECT_EQ(name("ACME"), "Acme Tools");
  files.release_locks();
  // Changed behind the triggers' back, as only a damaged database could be: what is remembered
  // shows, since nothing told of a write to the client file.
  outside(
      "DROP TRIGGER CLIENT_UPDATE;"
      "UPDATE CLIENT SET record = CAST(substr(record, 1, 4) || 'Acme Hardware' || "
      "substr(record, 18) AS BLOB);"
      "INSERT INTO EMPLOYEE(record) VALUES (CAST(printf('%-" +
      std::to_string(employee_record::file.record_length) + "s', '007Bond') AS BLOB))");
  // The file now says Acme Hardware. Its 13 characters replace positions 5 to 17, after the four
  // of the code, and the rest from 18 on keeps the record at its length.
  EXPECT_EQ(name("ACME"), "Acme Tools");
  EXPECT_EQ(trim_trailing_blanks(names.name_of(employees, "007")), "Bond");
}

TEST_F(RememberedNamesOfFiles, KeepCodesApartWhoseHashesCollide) {
  // Every code gets the hash 7, so only a comparison of the codes themselves can tell the 300
  // clients apart. The second round asks for names that have all been met before.
  RememberedNames colliding(std::size_t{1} << 20, [](std::string_view) { return std::size_t{7}; });
  put_clients(300);
  for (int round = 0; round < 2; ++round) {
    for (int number = 299; number >= 0; --number) {
      ASSERT_EQ(trim_trailing_blanks(colliding.name_of(clients, code(number))),
                "Client " + std::to_string(number))
          << round;
    }
  }
}

TEST_F(RememberedNamesOfFiles, FindEachNameAgainWhetherTheyHaveRoomOrNot) {
  constexpr int count = 1000;
  put_clients(count);
  // Room of 20,000 for 1000 names is 20 apiece, against more than a million for the fixture's own
  // object. Both have to give the same answers.
  RememberedNames cramped(20'000);
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < count; ++number) {
      // Steps of 7 through 1000 share no factor with it, so each client comes up once a round but
      // out of key order: 0, 7, 14 up to 994, then 1.
      const int client = number * 7 % count;
      ASSERT_EQ(name(code(client)), "Client " + std::to_string(client)) << round;
      ASSERT_EQ(trim_trailing_blanks(cramped.name_of(clients, code(client))),
                "Client " + std::to_string(client))
          << round;
    }
  }
}

TEST_F(RememberedNamesOfFiles, LeaveADamagedRecordMetWhileReadingAheadToALookUpOfItsOwn) {
  put_clients(3);
  outside(
      "PRAGMA ignore_check_constraints = ON; UPDATE CLIENT SET record = CAST('0001Short' AS "
      "BLOB) WHERE key_0 = CAST('0001' AS BLOB)");
  files.release_locks();
  // The short record lies between these two keys. Neither lookup may fail because of it; the error
  // belongs to the lookup that asks for 0001.
  EXPECT_EQ(name("0000"), "Client 0");
  EXPECT_EQ(name("0002"), "Client 2");
  EXPECT_EQ(error_from([&] { name("0001"); }), 54);
}

TEST_F(RememberedNamesOfFiles, NameTheFileWhenTheyCannotReadIt) {
  using namespace std::chrono_literals;
  FileGateway impatient{agency.data_path(), agency.options, {agency.clock, 50ms}};
  ClientFile impatient_clients(impatient);
  impatient_clients.open();
  impatient.release_locks();

  Database other_program(database_path(agency.data_path()), {agency.clock});
  // The transaction stays open until the connection is destroyed at the end of the test, so the
  // lookup can only give up after its 50 ms.
  other_program.execute("BEGIN EXCLUSIVE");
  try {
    names.name_of(impatient_clients, "ACME");
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number, ErrorNumber::file_busy);
    EXPECT_EQ(error.file_name, "CLIENT");
    EXPECT_EQ(error.function, describe(file_op_read_key));
  }
}

TEST(MemoryToRemember, IsLessWhenTheProcessMayTakeLittle) {
  FakeProcess process;
  const std::size_t most = memory_to_remember(process);
  // This is 204,800,000 bytes, of which names may take at most a quarter, 51,200,000.
  process.memory = std::size_t{200'000} << 10;
  EXPECT_LE(memory_to_remember(process), most);
  EXPECT_LE(memory_to_remember(process), *process.memory / 4);
  process.memory = 0;
  EXPECT_EQ(memory_to_remember(process), 0);
}

}  // namespace
}  // namespace havrel::testing
