/*
 * Makes the records of an agency whose jobs, clients and categories differ widely in size, with
 * accented names that fill their fields. The jobs are drawn first, and the clients, tasks and
 * tickets are then derived from that one list, so their keys agree. Everything is drawn from one
 * generator with a fixed seed, so the order of the calls is part of the result: one more draw, or
 * two files stored in another order, changes the records that follow. make_uneven_agency() hands
 * each file's records to the sink and returns the counts.
 */
#include <algorithm>
#include <array>
#include <random>
#include <stdexcept>

#include "made_up_agency.h"
#include "platform/code_page.h"
#include "runtime/text.h"

namespace havrel::bench {
namespace {

// The last category, 119, gets the code 100 + 119 * 7 = 933, so the codes still fit in three
// digits.
constexpr int categories = 120;
constexpr int departments = 60;
// 100,000 tasks give 400 employees and, by the next constant, 200 status codes.
constexpr int tasks_per_employee = 250;
constexpr int tasks_per_status = 500;
// Must not exceed the number of categories, as a job has no category twice and jobs_of() would
// otherwise draw forever.
constexpr int most_tasks_in_a_job = 60;
constexpr int most_jobs_of_a_client = 100;
// A position in the list of statuses, not a code. It has to stay below the smallest number of
// statuses, which is 20.
constexpr int hold_status = 5;
/// Some common, some rare, as an agency would choose them.
constexpr std::array<int, 10> spreadsheet_categories{0, 1, 2, 3, 5, 8, 13, 21, 40, 90};

constexpr std::array first_names{"Chloé", "Anaïs",  "Jürgen", "Björn",    "Åsa",    "Élodie",
                                 "Noël",  "Inés",   "Ramón",  "François", "Gaëlle", "Hélène",
                                 "Iñaki", "José",   "Lucía",  "Mónica",   "Sören",  "Thérèse",
                                 "Zoë",   "Jérôme", "Ülkü",   "Ünal",     "Maëlys", "Benoît"};
constexpr std::array surnames{"Ångström",
                              "Bénédicte-Dupré",
                              "Çelik",
                              "Dürrenmatt",
                              "Echevarría",
                              "Fjällbäck",
                              "Gauß",
                              "Hernández",
                              "Ibáñez",
                              "Jäätteenmäki",
                              "Kühn",
                              "Lefèvre",
                              "Müller-Lüdenscheidt",
                              "Núñez",
                              "Östergård",
                              "Pérez-Gálvez",
                              "Quérel",
                              "Rüegg",
                              "Sjöström",
                              "Thibault-Désirée",
                              "Ulloa-Peña",
                              "Vázquez",
                              "Wäckerlin",
                              "Yáñez",
                              "Zürcher"};
constexpr std::array things{"Fête d'été",  "Crème brûlée",   "Café-théâtre", "Piñata",
                            "Smörgåsbord", "Übergröße",      "Déjà vu",      "Naïveté",
                            "Jalapeño",    "Façade rénovée", "Mañana",       "Öko-Märkte",
                            "Château",     "Crêpes",         "Müsli",        "Hôtel",
                            "Pâtisserie",  "Señorita",       "Répétition",   "Ægir"};

/// Bytes of the code page, from text written here as UTF-8.
std::string stored(std::string_view utf8) {
  // These texts are constants of the program, so a character that the code page lacks is an error
  // in the source and throws.
  const auto bytes = to_code_page_exactly(utf8);
  if (!bytes) throw std::logic_error("not in the code page: " + std::string(utf8));
  return *bytes;
}

/// Digits and capitals, in their order as text.
std::string code(int number, std::size_t width) {
  // Digits come before capitals in ASCII, so codes of equal width sort as their numbers do.
  constexpr std::string_view signs = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  std::string text(width, '0');
  // Fills the places from the right in base 36. For 37 and a width of 3, the last sign is 37 % 36
  // = 1, the next is 1 and the first stays 0, which gives "011".
  for (std::size_t place = width; place-- > 0; number /= static_cast<int>(signs.size())) {
    text[place] = signs.at(number % signs.size());
  }
  // What is left over did not fit: 36 in a width of 1 leaves 1.
  if (number != 0) throw std::logic_error("too many codes for " + std::to_string(width));
  return text;
}

// Starting at 36 cubed makes the first code "1000", so no code starts with a zero. Steps of 11
// leave gaps between the codes: the next ones are "100B" and "100M".
std::string client_code_of(int client) { return code(36 * 36 * 36 + client * 11, 4); }
// The codes run "100", "107", "10E" and so on. Three signs have room for 6,480 employees in steps
// of 7, and one more makes code() throw.
std::string employee_code_of(int employee) { return code(36 * 36 + employee * 7, 3); }
// Status 5 is 1296 + 65 = 1361, or "11T".
std::string status_code_of(int status) { return code(36 * 36 + status * 13, 3); }
std::string department_code_of(int department) { return "D" + code(department, 2); }
std::string category_code_of(int category) { return digits(100 + category * 7, 3); }

/// Numbers at random, the same ones on every run.
class Dice {
 public:
  // The result runs from 0 to count - 1, so count must not be 0.
  int below(std::size_t count) { return static_cast<int>(engine_() % count); }
  // Both ends are included.
  int between(int first, int last) { return first + below(last - first + 1); }
  double fraction() { return std::uniform_real_distribution(0.0, 1.0)(engine_); }
  std::mt19937& engine() { return engine_; }

 private:
  // The fixed seed makes runs repeat.
  std::mt19937 engine_{2};
};

/// Names as long as their fields, with accented letters.
class Names {
 public:
  explicit Names(Dice& dice) : dice_(dice) {}

  std::string person(std::size_t width) {
    // The text is converted before it is fitted, so the width is counted in bytes of the code page
    // and not of UTF-8.
    return fitted(stored(std::string(pick(first_names)) + ' ' + pick(surnames) + ' ' +
                         pick(surnames) + ' ' + pick(first_names)),
                  width);
  }
  std::string company(std::size_t width) {
    return fitted(
        stored(std::string(pick(surnames)) + " & " + pick(surnames) + ", Société " + pick(things)),
        width);
  }
  /// After `start`, which says what the name is of.
  std::string thing(const std::string& start, std::size_t width) {
    // The start is used as it is, so a caller with accents in it has to pass it through stored()
    // first.
    return fitted(start + stored(std::string(" « ") + pick(things) + ", " + pick(things) + " » " +
                                 pick(surnames) + ' ' + pick(things)),
                  width);
  }

 private:
  template <typename Words>
  const char* pick(const Words& words) {
    return words[dice_.below(words.size())];
  }

  // Shared with the rest of the agency, and must outlive this object.
  Dice& dice_;
};

// A job as it is planned before any record is made. The key is the four signs of the client and
// four digits, and each category stands for one task.
struct Job {
  std::string key;
  std::vector<int> categories;
  bool completed;
};

/// Most jobs are small and a few are large, and most clients have a few jobs; the categories at
/// the front of the list are the common ones.
std::vector<Job> jobs_of(int size, Dice& dice) {
  // Clients are numbered upwards and job numbers rise within each, so the list comes out in key
  // order with a client's jobs side by side. clients() relies on that.
  std::vector<Job> jobs;
  for (int client = 0, tasks = 0; tasks < size; ++client) {
    // Seven clients in ten have up to 10 jobs, and the others have 11 to 100.
    const int count =
        dice.below(10) < 7 ? dice.between(1, 10) : dice.between(11, most_jobs_of_a_client);
    // The number starts at 1500 at most and rises by up to 3 for each of up to 100 jobs. It ends
    // at 1800 at most, within its four digits, and never repeats for a client.
    for (int job = 0, number = dice.between(1000, 1500); job < count && tasks < size; ++job) {
      number += dice.between(1, 3);
      Job made{client_code_of(client) + digits(number, 4), {}, dice.below(4) == 0};
      // The smaller of the size drawn and the tasks still to be made, so the total is exactly the
      // size asked for. With 4 left and 9 drawn, the last job gets 4.
      const int wanted =
          std::min(dice.below(100) < 85 ? dice.between(1, 6) : dice.between(7, most_tasks_in_a_job),
                   size - tasks);
      while (std::ssize(made.categories) < wanted) {
        const double spread = dice.fraction();
        // Squaring the fraction favours low numbers: 0.5 gives 120 * 0.25 = 30, so about half of
        // the draws fall on the first 30 categories.
        const int category = static_cast<int>(categories * spread * spread);
        // A category that the job already has is dropped and the loop draws again, which keeps the
        // job's task keys distinct.
        if (std::ranges::count(made.categories, category) == 0) made.categories.push_back(category);
      }
      tasks += wanted;
      jobs.push_back(std::move(made));
    }
  }
  return jobs;
}

/// A date in the ten years from `first_year`.
void add_date(testing::FieldValues& values, const DateFields& date, Dice& dice, int first_year) {
  // Days stop at 28, so the date exists in every month. A first year of 26 gives 26 to 35.
  values.insert(values.end(), {{date.month, digits(1 + dice.below(12), 2)},
                               {date.day, digits(1 + dice.below(28), 2)},
                               {date.year, digits(first_year + dice.below(10), 2)}});
}

/// The records of each file, drawn in turn.
class UnevenAgency {
 public:
  // Small agencies keep a minimum: 5,000 tasks would give 20 employees and 10 statuses, but get 40
  // and 20.
  explicit UnevenAgency(int size)
      : employees_(std::max(40, size / tasks_per_employee)),
        statuses_(std::max(20, size / tasks_per_status)),
        jobs_(jobs_of(size, dice_)) {}

  std::string control() const {
    testing::FieldValues control{{control_record::hold_status, status_code_of(hold_status)},
                                 {control_record::overdue_text, stored("*EN RETARD")},
                                 {control_record::due_today_text, stored("AUJOURD'HUI")},
                                 {control_record::initial_status, status_code_of(0)},
                                 {control_record::auto_delete, "N"},
                                 {control_record::record_key, "X"}};
    for (int k = 0; k < std::ssize(spreadsheet_categories); ++k) {
      // The fields are counted from 1 and the array from 0.
      control.emplace_back(control_record::report_category(k + 1),
                           category_code_of(spreadsheet_categories.at(k)));
    }
    return testing::record_of(control_record::file, control);
  }

  std::function<std::string(int)> department() {
    // The function holds this object by pointer, so it must be used while the agency is alive. The
    // same goes for the three below.
    return [this](int n) {
      return testing::record_of(
          department_record::file,
          {{department_record::department_code, department_code_of(n)},
           {department_record::department_name, names_.thing(stored("Département"), 25)},
           {department_record::default_employee, employee_code_of(n % employees_)}});
    };
  }

  std::function<std::string(int)> employee() {
    return [this](int n) {
      return testing::record_of(employee_record::file,
                                {{employee_record::employee_code, employee_code_of(n)},
                                 {employee_record::employee_name, names_.person(25)}});
    };
  }

  std::function<std::string(int)> category() {
    return [this](int n) {
      return testing::record_of(
          billing_category_record::file,
          {{billing_category_record::category_code, category_code_of(n)},
           {billing_category_record::category_name, names_.thing("Category " + digits(n, 3), 25)}});
    };
  }

  std::function<std::string(int)> status() {
    return [this](int n) {
      return testing::record_of(
          status_code_record::file,
          {{status_code_record::status_code, status_code_of(n)},
           {status_code_record::status_description, names_.thing("Stage " + digits(n, 4), 20)}});
    };
  }

  std::vector<std::string> clients() {
    std::vector<std::string> records;
    for (const Job& job : jobs_) {
      const std::string client = job.key.substr(0, 4);
      // Compares with the record made last, which is enough because a client's jobs are side by
      // side. A client's code stands at the start of its record.
      if (!records.empty() && records.back().starts_with(client)) continue;
      records.push_back(testing::record_of(client_record::file,
                                           {{client_record::client_code, client},
                                            {client_record::client_name, names_.company(32)}}));
    }
    return records;
  }

  std::vector<std::string> jobs() {
    std::vector<std::string> records;
    for (int n = 0; const Job& job : jobs_) {
      testing::FieldValues values{
          {job_record::client_job, job.key},
          {job_record::account_executive, employee_code_of(dice_.below(employees_))},
          {job_record::job_description, names_.thing("Campaign " + digits(n++, 6), 50)},
          {job_record::client_po_number, "PO" + digits(dice_.below(100'000'000), 8)},
          {job_record::how_code, std::string(1, "NRX"[dice_.below(3)])}};
      add_date(values, job_record::opened_date, dice_, 20);
      // Opened in 20 to 29 and completed in 30 to 39, so no job is completed before it is opened.
      if (job.completed) add_date(values, job_record::completed_date, dice_, 30);
      records.push_back(testing::record_of(job_record::file, values));
    }
    return records;
  }

  /// In no order. Counts those that are held.
  std::vector<std::string> tasks(int& held_tasks) {
    std::vector<std::string> records;
    for (const Job& job : jobs_) {
      for (const int category : job.categories) {
        const bool held = dice_.below(10) == 0;
        // Adds to the caller's count without resetting it.
        held_tasks += held ? 1 : 0;
        records.push_back(task(job, category, held));
      }
    }
    // The jobs are in key order, so without this the tasks would be stored grouped by job. It uses
    // the same generator and so moves the draws for the tickets.
    std::ranges::shuffle(records, dice_.engine());
    return records;
  }

  // One for each job, which is why the census gives both the same count.
  std::vector<std::string> tickets() {
    std::vector<std::string> records;
    for (const Job& job : jobs_) {
      testing::FieldValues values{
          {ticket_record::client_job, job.key},
          {ticket_record::ordered_by, names_.person(25)},
          {ticket_record::account_executive, employee_code_of(dice_.below(employees_))},
          {ticket_record::accepted_by, names_.person(25)},
          {ticket_record::client_budget, digits(dice_.below(100'000'000), 8)},
          {ticket_record::ticket_status, std::string(1, "COPR"[dice_.below(4)])},
          {ticket_record::quantity, stored("12 000 brochures à l'unité")},
          {ticket_record::notes(1), names_.thing(stored("Remarque"), 45)}};
      add_date(values, ticket_record::due_date, dice_, 26);
      records.push_back(testing::record_of(ticket_record::file, values));
    }
    return records;
  }

  int employees() const { return employees_; }
  int statuses() const { return statuses_; }
  const std::vector<Job>& job_list() const { return jobs_; }

 private:
  std::string task(const Job& job, int category, bool held) {
    using namespace task_record;
    // A completed job has no open tasks. In the other jobs, about one task in three is completed.
    const bool completed = job.completed || dice_.below(3) == 0;
    testing::FieldValues values{
        {client_job, job.key},
        {task_code, category_code_of(category)},
        {department_code, department_code_of(dice_.below(departments))},
        {employee_code, dice_.below(20) == 0 ? "000" : employee_code_of(dice_.below(employees_))},
        {estimated_hours, digits(1 + dice_.below(200), 4)},
        {estimated_amount, digits(dice_.below(1'000'000), 6)}};
    add_date(values, due_date, dice_, 26);
    add_date(values, in_date, dice_, 25);
    if (completed) add_date(values, completed_date, dice_, 26);
    if (held) {
      // A held task has this status even if it is completed, so that the count of held tasks
      // matches the records.
      values.emplace_back(task_record::status_code, status_code_of(hold_status));
    } else if (!completed || dice_.below(2) == 0) {
      // Any status but the one that holds a task.
      const int status = dice_.below(statuses_ - 1);
      values.emplace_back(task_record::status_code,
                          status_code_of(status < hold_status ? status : status + 1));
    }
    return testing::record_of(task_record::file, values);
  }

  // Members are initialised in this order, and both names_ and jobs_ use the dice, so it has to
  // come first.
  Dice dice_;
  Names names_{dice_};
  int employees_;
  int statuses_;
  std::vector<Job> jobs_;
};

}  // namespace

// The size must be at least 1, since the busy job is the last one in the list.
Census make_uneven_agency(int size, const RecordSink& store) {
  UnevenAgency agency(size);
  store(control_record::file, {agency.control()});
  store(department_record::file, numbered_records(departments, agency.department()));
  store(employee_record::file, numbered_records(agency.employees(), agency.employee()));
  store(billing_category_record::file, numbered_records(categories, agency.category()));
  store(status_code_record::file, numbered_records(agency.statuses(), agency.status()));
  store(client_record::file, agency.clients());
  store(job_record::file, agency.jobs());
  Census census{.tasks = size,
                .jobs = static_cast<int>(agency.job_list().size()),
                .status_codes = agency.statuses(),
                .tickets = static_cast<int>(agency.job_list().size()),
                .busy_job = agency.job_list().back().key};
  // Fills in the number of held tasks, so the census is not complete before this call.
  store(task_record::file, agency.tasks(census.held_tasks));
  store(ticket_record::file, agency.tickets());
  return census;
}

}  // namespace havrel::bench
