/*
 * Tests the keyed file manager on a real SQLite database, mostly through the one station `tasks`.
 * A second request, a second station or plain SQL run by `outside` plays the other users of the
 * same data. A request carries its key and record from one call to the next, so a delete or
 * rewrite applies to the record that the read before it found. Where a station has read and must
 * then see an outside write, the test first calls `release_locks`, since a read transaction still
 * open would go on showing the old state.
 */
#include "runtime/keyed_file_manager.h"

#include <sqlite3.h>

#include "support/errors.h"
#include "support/program_test.h"
#include "support/task_station.h"

namespace havrel::testing {
namespace {

class KeyedFiles : public ::testing::Test {
 protected:
  /// Runs SQL as another module of the suite would, with no patience for a lock.
  int outside(const std::string& sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(database_path(agency.data_path()).c_str(), &connection);
    const int result = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(connection);
    return result;
  }

  Agency agency;
  // Declared after `agency`, whose path it needs, and so destroyed before it.
  TaskStation tasks{agency.data_path()};
};

TEST_F(KeyedFiles, HoldMoreRecordsThanSixteenBitsCanCount) {
  constexpr int count = 66'000;
  std::string all;
  // One transaction spares 66,000 commits, each of which would cost far more than the add itself.
  tasks.manager.in_one_transaction([&] {
    for (int n = 1; n <= count; ++n) {
      tasks.ask(file_op_add, numbered_task(n));
      all += tasks.buffer();
    }
  });
  // Path 3 must give the records back in the order in which they were added.
  EXPECT_TRUE(tasks.scan(3) == all);

  // The scan has run past the last record, so reading backwards finds number 66,000. The mark must
  // bring the position back there from the first record; a count kept in 16 bits would have
  // wrapped to 464.
  tasks.ask(file_op_read_previous);
  tasks.ask(file_op_mark_position);
  tasks.ask(file_op_read_first);
  EXPECT_EQ(tasks.ask(file_op_return_to_mark), file_status_ok);
  EXPECT_EQ(tasks.buffer(), numbered_task(count));
}

TEST_F(KeyedFiles, TellWhenWhatAReadFindsMayHaveChanged) {
  TemporaryDirectory empty;
  SystemClock clock;
  KeyedFileManager unopened(empty.path().string() + '/', {clock});
  // Asking for the version of a file that was never opened is allowed, and the answer is the same
  // each time.
  EXPECT_EQ(unopened.data_version(tasks.request), unopened.data_version(tasks.request));

  const std::uint64_t first = tasks.manager.data_version(tasks.request);
  EXPECT_EQ(tasks.manager.data_version(tasks.request), first);
  // A new connection may have missed any write in between.
  tasks.ask(file_op_initialise);
  tasks.ask(file_op_open);
  const std::uint64_t reconnected = tasks.manager.data_version(tasks.request);
  EXPECT_NE(reconnected, first);

  // Ends the read transaction that asking for the version may have begun. While it lasted, this
  // station could not see what the other one adds.
  tasks.manager.release_locks();
  TaskStation other(agency.data_path());
  other.ask(file_op_add, numbered_task(1));
  EXPECT_NE(tasks.manager.data_version(tasks.request), reconnected);
}

TEST_F(KeyedFiles, TellAWriteToOneFileFromAWriteToAnother) {
  FileRequest clients(client_record::file);
  const auto open_clients = [&](KeyedFileManager& manager) {
    clients.function_code = file_op_open;
    manager.rtm_keyed_file_request(clients);
  };
  open_clients(tasks.manager);
  // Reads both versions and then lets the locks go, so that the next write can go ahead and the
  // next call sees it.
  const auto versions = [&] {
    const std::pair both{tasks.manager.data_version(tasks.request),
                         tasks.manager.data_version(clients)};
    tasks.manager.release_locks();
    return both;
  };
  const auto [tasks_before, clients_before] = versions();

  // Any program's write is counted, and so is this program's own.
  EXPECT_EQ(
      outside("INSERT INTO KQMASTER(record) VALUES (CAST('" + numbered_task(1) + "' AS BLOB))"),
      SQLITE_OK);
  const auto [tasks_after, clients_after] = versions();
  EXPECT_NE(tasks_after, tasks_before);
  EXPECT_EQ(clients_after, clients_before);
  // The delete needs this read first, since it removes the record that the request last found.
  tasks.ask(file_op_read_key, numbered_task(1));
  tasks.ask(file_op_delete);
  EXPECT_NE(versions().first, tasks_after);
  EXPECT_EQ(versions().second, clients_before);

  // Of a database made before writes were counted, any write changes every file's version.
  tasks.ask(file_op_initialise);
  EXPECT_EQ(outside("DROP TRIGGER CLIENT_INSERT; DROP TRIGGER CLIENT_UPDATE; DROP TRIGGER "
                    "CLIENT_DELETE; DROP TABLE file_writes"),
            SQLITE_OK);
  // KQMASTER still has its three counting triggers, but the table `file_writes` is gone. Such a
  // half-counted database is refused; only one with none of the triggers passes as an older one.
  EXPECT_EQ(error_from([&] { TaskStation(agency.data_path()); }), 54);
  EXPECT_EQ(outside("DROP TRIGGER KQMASTER_INSERT; DROP TRIGGER KQMASTER_UPDATE; DROP TRIGGER "
                    "KQMASTER_DELETE"),
            SQLITE_OK);
  tasks.ask(file_op_open);
  open_clients(tasks.manager);
  const std::uint64_t uncounted = versions().second;
  // The write goes to the tasks, yet the version of the clients has to change, because nothing
  // tells the two files apart here.
  tasks.ask(file_op_add, numbered_task(2));
  EXPECT_NE(versions().second, uncounted);
  // Task 1 was deleted above, so task 2 is the only record left.
  EXPECT_EQ(tasks.scan(), numbered_task(2));
}

TEST_F(KeyedFiles, KeepAPositionForEachOpening) {
  for (const int n : {1, 2, 3}) tasks.ask(file_op_add, numbered_task(n));
  FileRequest second(task_record::file);
  const auto ask_second = [&](FileOp function_code) {
    second.function_code = function_code;
    return tasks.manager.rtm_keyed_file_request(second);
  };
  ask_second(file_op_open);

  tasks.ask(file_op_read_first);
  // This opening has no position yet, so its first read gives task 1 and the next one task 2,
  // which it then deletes. The other opening still stands on task 1 and must go on to task 3. With
  // one shared position the second opening would have reached and deleted task 3 instead.
  ask_second(file_op_read_next);
  ask_second(file_op_read_next);
  EXPECT_EQ(ask_second(file_op_delete), file_status_ok);
  tasks.ask(file_op_read_next);
  EXPECT_EQ(tasks.buffer(), numbered_task(3));

  ask_second(file_op_close);
  // Closing twice is no error, but reading through the closed request is error 51. The other
  // opening keeps its position and can still read back from task 3 to task 1.
  EXPECT_EQ(ask_second(file_op_close), file_status_ok);
  EXPECT_EQ(error_from([&] { ask_second(file_op_read_next); }), 51);
  EXPECT_EQ(tasks.ask(file_op_read_previous), file_status_ok);
}

TEST_F(KeyedFiles, StartASearchAtTheKeyFieldsThatAreFilledIn) {
  // Keys are 4 + 4 + 3 characters. The first begins with the byte 1, which sorts below a blank, so
  // a search from the lowest key must not begin at blanks or it would miss this record.
  for (const char* task : {"\001AAA0001001", "ACME0001001", "ACME0002001", "ACME0002005"}) {
    tasks.ask(file_op_add, task);
  }
  // The prefix takes whole fields from the left and stops at the first that is not filled. "AC  "
  // does not fill its four places, so nothing is used; "ACME    005" stops at the blank second
  // field. The third field is left out even when filled: "ACME0002005" searches from "ACME0002"
  // and finds 001 before 005.
  const std::array<std::string, 3> criteria_prefix_found[] = {
      {"", "", "\001AAA0001001"},
      {"AC  0002", "", "\001AAA0001001"},
      {"ACME    005", "ACME", "ACME0001001"},
      {"ACME0002005", "ACME0002", "ACME0002001"},
  };
  for (const auto& [criteria, prefix, found] : criteria_prefix_found) {
    tasks.ask(file_op_start_search, criteria);
    EXPECT_EQ(tasks.request.key_prefix, prefix);
    tasks.ask(file_op_read_from_key);
    tasks.ask(file_op_fetch_key);
    EXPECT_EQ(tasks.request.key_value, found);
  }
}

TEST_F(KeyedFiles, ForgetAllOfATransactionThatFails) {
  const auto failing_work = [&] {
    tasks.ask(file_op_add, numbered_task(1));
    // The work sees its own add. The same read after the failure must not, so neither the record
    // nor anything learnt by reading it may outlive the transaction.
    EXPECT_EQ(tasks.ask(file_op_read_key), file_status_ok);
    throw ProgramError(ErrorNumber::bad_name);
  };
  EXPECT_EQ(error_from([&] { tasks.manager.in_one_transaction(failing_work); }), 64);
  EXPECT_EQ(tasks.ask(file_op_read_key), file_status_not_found);
}

TEST_F(KeyedFiles, TakeRecordsFromOutsideButOnlyWholeAndUniqueOnes) {
  const auto insert = [&](const std::string& value) {
    return outside("INSERT INTO KQMASTER(record) VALUES (" + value + ")");
  };
  const auto blob = [](const std::string& bytes) { return "CAST('" + bytes + "' AS BLOB)"; };
  // The station first learns that the record is missing. The read after the insert shows that it
  // does not hold on to that answer.
  EXPECT_EQ(tasks.ask(file_op_read_key, numbered_task(1)), file_status_not_found);
  tasks.manager.release_locks();

  EXPECT_EQ(insert(blob(numbered_task(1))), SQLITE_OK);
  // In turn: a second record with the key of task 1, changed only behind the key; one blank too
  // many; far too short; text where a blob is needed; and NULL.
  for (const std::string& refused :
       {blob(numbered_task(1).replace(20, 3, "007")), blob(numbered_task(2) + ' '), blob("short"),
        "'" + numbered_task(2) + "'", std::string("NULL")}) {
    EXPECT_EQ(insert(refused), SQLITE_CONSTRAINT) << refused;
  }
  EXPECT_EQ(tasks.ask(file_op_read_key), file_status_ok);
  for (int path = 0; path < 6; ++path) EXPECT_EQ(tasks.scan(path), numbered_task(1));
}

TEST_F(KeyedFiles, FindDamageInARecordStoredPastTheirChecks) {
  EXPECT_EQ(outside("PRAGMA ignore_check_constraints = ON; INSERT INTO KQMASTER(record) VALUES ('" +
                    numbered_task(1) + "')"),
            SQLITE_OK);
  EXPECT_EQ(error_from([&] { tasks.ask(file_op_read_key, numbered_task(1)); }), 54);
}

TEST_F(KeyedFiles, FindSoundRecordsBesideADamagedOne) {
  for (const int n : {1, 3}) tasks.ask(file_op_add, numbered_task(n));
  tasks.manager.release_locks();
  // Thirty bytes still hold the whole key of 11, so asking for task 2 finds the cut record and
  // reports error 54, while its neighbours on both sides stay readable.
  const std::string short_task = numbered_task(2).substr(0, 30);
  EXPECT_EQ(outside("PRAGMA ignore_check_constraints = ON; INSERT INTO KQMASTER(record) VALUES "
                    "(CAST('" +
                    short_task + "' AS BLOB))"),
            SQLITE_OK);
  for (const int n : {1, 3})
    EXPECT_EQ(tasks.ask(file_op_read_key, numbered_task(n)), file_status_ok);
  EXPECT_EQ(error_from([&] { tasks.ask(file_op_read_key, numbered_task(2)); }), 54);
}

TEST_F(KeyedFiles, ShowARecordChangedFromOutsideAlongEveryPath) {
  tasks.ask(file_op_add, numbered_task(1));
  std::string changed = numbered_task(1);
  // Four digits replace four, so the record keeps its length and passes the table's checks. A path
  // that answered from an old copy in its index would show the hours from before.
  changed.replace(task_record::estimated_hours.offset, 4, "0042");
  EXPECT_EQ(outside("UPDATE KQMASTER SET record = CAST('" + changed + "' AS BLOB)"), SQLITE_OK);
  for (int path = 0; path < 6; ++path) EXPECT_EQ(tasks.scan(path), changed) << path;
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

TEST_F(KeyedFiles, ReadADatabaseMadeBeforeTheirIndexesHeldTheRecords) {
  tasks.ask(file_op_add, numbered_task(1));
  tasks.ask(file_op_close);
  for (const char* column : {"key_1", "key_2", "key_3"}) {
    const std::string index = std::string("KQMASTER_") + column;
    // The new index has the name of the old one and is still unique, but holds only the key
    // column, so a scan has to fetch the record from the table.
    EXPECT_EQ(outside("DROP INDEX " + index + "; CREATE UNIQUE INDEX " + index + " ON KQMASTER(" +
                      column + ")"),
              SQLITE_OK);
  }
  EXPECT_EQ(outside("DROP INDEX KQMASTER_in_key_order"), SQLITE_OK);
  TaskStation before_them(agency.data_path());
  for (int path = 0; path < 6; ++path) EXPECT_EQ(before_them.scan(path), numbered_task(1)) << path;

  // Narrower indexes are accepted, but a missing one for a key is not.
  EXPECT_EQ(outside("DROP INDEX KQMASTER_key_3"), SQLITE_OK);
  EXPECT_EQ(error_from([&] { TaskStation without_one(agency.data_path()); }), 54);
}

TEST_F(KeyedFiles, RefuseAnotherProgramsTriggersAndAWriteThatOneTurnsIntoNothing) {
  for (const int n : {1, 2}) tasks.ask(file_op_add, numbered_task(n));
  tasks.manager.release_locks();
  // Made while the file is open, and so after its shape was checked.
  for (const char* event : {"DELETE", "UPDATE"}) {
    // RAISE(IGNORE) before a write makes SQLite skip the row without an error. The manager can
    // notice this only by the fact that no row has changed.
    EXPECT_EQ(outside(std::string("CREATE TRIGGER keep_") + event + " BEFORE " + event +
                      " ON KQMASTER BEGIN SELECT RAISE(IGNORE); END"),
              SQLITE_OK);
  }
  tasks.ask(file_op_read_key, numbered_task(1));
  EXPECT_EQ(error_from([&] { tasks.ask(file_op_delete); }), 54);
  tasks.ask(file_op_read_key, numbered_task(2));
  EXPECT_EQ(error_from([&] { tasks.ask(file_op_rewrite, numbered_task(2).replace(30, 1, "X")); }),
            54);
  // A record that another station really changed is no fault.
  tasks.ask(file_op_read_key, numbered_task(1));
  tasks.manager.release_locks();
  // The triggers go first, for `keep_UPDATE` would swallow this update too. Byte 30 lies behind
  // the 11 bytes of the key, so the same record is found with other contents, and the delete
  // answers with a status instead of error 54.
  EXPECT_EQ(outside("DROP TRIGGER keep_DELETE; DROP TRIGGER keep_UPDATE; UPDATE KQMASTER SET "
                    "record = CAST('" +
                    numbered_task(1).replace(30, 1, "Y") + "' AS BLOB) WHERE key_0 = CAST('" +
                    numbered_task(1).substr(0, 11) + "' AS BLOB)"),
            SQLITE_OK);
  EXPECT_EQ(tasks.ask(file_op_delete), file_status_changed);
  tasks.ask(file_op_close);

  for (const char* trigger :
       {"BEFORE DELETE ON KQMASTER BEGIN SELECT RAISE(IGNORE); END",
        "AFTER DELETE ON KQMASTER BEGIN INSERT INTO KQMASTER(record) VALUES (old.record); END",
        // The database takes a table's name in any case, and keeps it as the trigger spells it.
        "AFTER DELETE ON kqmaster BEGIN DELETE FROM JOB; END",
        "BEFORE UPDATE ON \"KQMaster\" BEGIN SELECT RAISE(IGNORE); END"}) {
    // Removes the trigger of the round before, so that each one is judged alone.
    EXPECT_EQ(outside("DROP TRIGGER IF EXISTS other; "
                      "CREATE TRIGGER other " +
                      std::string(trigger)),
              SQLITE_OK);
    EXPECT_EQ(error_from([&] { TaskStation opening(agency.data_path()); }), 54) << trigger;
  }
}

TEST_F(KeyedFiles, AreNeverCreatedOverExistingOnes) {
  tasks.ask(file_op_add, numbered_task(1));
  EXPECT_EQ(
      error_from([&] { create_data_files(agency.data_path(), all_data_files, {agency.clock}); }),
      58);
  EXPECT_EQ(tasks.scan(), numbered_task(1));
}

TEST(FileNumbers, TheLowestFreeOneIsFound) {
  // Element n belongs to number n, and 0 means free. Element 0 is free as well, but number 0 is
  // not handed out, so the answer is 3.
  EXPECT_EQ(rtm_find_free_file_number(std::vector{0, 1, 7, 0, 1}, 1), 3);
  // Numbers beyond the end of the list count as free, here 2, but not without limit: 300 taken
  // elements leave none.
  EXPECT_EQ(rtm_find_free_file_number(std::vector{0, 1}, 1), 2);
  EXPECT_EQ(rtm_find_free_file_number(std::vector(300, 1), 1), std::nullopt);
}

}  // namespace
}  // namespace havrel::testing
