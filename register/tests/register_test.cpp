// SPDX-FileCopyrightText: 2026 The duoband developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register on real SQLite files in temporary folders, shared by real
// processes.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "duoband/fleet_tasks.h"
#include "duoband/job_spool.h"
#include "duoband/radio_register.h"
#include "duoband/roster.h"
#include "duoband/sha256.h"
#include "register_fixture.h"

namespace duoband {
namespace {

using testing_support::TempFolder;

std::unique_ptr<RadioRegister> openAt(const std::string& address) {
    std::vector<Phrase> notes;
    auto reg = RadioRegister::open(address, notes);
    EXPECT_TRUE(notes.empty()) << english(notes.front());
    return reg;
}

UnitNumbering numbering(std::string_view text) {
    std::string problem;
    return parseUnitNumbering(text, problem).value();
}

std::vector<std::string> nativeIdsOf(const std::vector<RegisteredRadio>& radios) {
    std::vector<std::string> ids;
    for (const auto& r : radios) ids.push_back(r.values.numbers[UnitField::NativeId]);
    return ids;
}

JobRecord writeOf(const RegisteredRadio& radio, std::string result) {
    JobRecord job;
    job.time = utcTimeNow();
    job.kind = "write";
    job.port = "/dev/ttyUSB0";
    job.fleet = radio.fleet;
    job.radioId = radio.id;
    job.after = radio.values.numbers;
    job.configuration = "acme.bc";
    job.result = std::move(result);
    return job;
}

TEST(Sha256, KnownDigests) {
    EXPECT_EQ(sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // Two blocks: the padding falls into a block of its own.
    EXPECT_EQ(sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
}

TEST(RegisterSqlite, RosterRadiosFirstThenNumbersNeverGivenTwice) {
    TempFolder folder;
    auto reg = openAt(folder.file("register.sqlite"));
    reg->addFleet("ACME", {numbering("native-id=2001"), numbering("identity-code=07")});
    EXPECT_THROW(reg->addFleet("ACME", {}), RegisterError);
    RadioValues rostered;
    rostered.numbers[UnitField::NativeId] = "2002";  // a number the counter will reach
    rostered.bootLines = {"ACME", "UNIT 2"};
    reg->addPlannedRadios("ACME", {rostered});
    EXPECT_THROW(reg->addPlannedRadios("ACME", {rostered}), RegisterError) << "2002 twice";

    const auto first = reg->reserve("ACME", 3);
    EXPECT_EQ(nativeIdsOf(first), (std::vector<std::string>{"2002", "2001", "2003"}));
    EXPECT_EQ(first[0].values.bootLines[1], "UNIT 2");
    EXPECT_TRUE(first[0].fromRoster);
    EXPECT_EQ(first[1].values.numbers[UnitField::IdentityCode], "07");
    EXPECT_EQ(first[2].values.numbers[UnitField::IdentityCode], "08");

    // A failed write gives the roster radio back; a number stays given.
    reg->record(writeOf(first[0], "failed"));
    reg->record(writeOf(first[1], "failed"));
    reg->record(writeOf(first[2], "success"));
    const auto again = reg->reserve("ACME", 2);
    EXPECT_EQ(nativeIdsOf(again), (std::vector<std::string>{"2002", "2004"}));

    const auto listed = reg->radios("ACME");
    ASSERT_EQ(listed.size(), 4u);
    EXPECT_EQ(listed[2].state, kProgrammed);
    EXPECT_EQ(listed[2].result, "success");
    EXPECT_EQ(listed[2].configuration, "acme.bc");
    EXPECT_EQ(listed[1].state, kReserved);
    EXPECT_EQ(listed[1].result, "failed");
    EXPECT_EQ(reg->fleet("ACME")->numbering.front().next, 2005u);
    EXPECT_EQ(reg->history("2003").size(), 1u);
    EXPECT_THROW(reg->reserve("NOPE", 1), RegisterError);
}

TEST(RegisterSqlite, FleetWithoutNumberingRefusesTheWholeBatch) {
    TempFolder folder;
    auto reg = openAt(folder.file("register.sqlite"));
    reg->addFleet("ROSTER", {});
    reg->addPlannedRadios("ROSTER", {RadioValues{}});
    EXPECT_THROW(reg->reserve("ROSTER", 2), RegisterError);
    EXPECT_EQ(reg->radios("ROSTER").front().state, kPlanned) << "nothing taken";
}

// Each child takes one radio at a time, as the batch's jobs start.
void reserveInChild(const std::string& address, int radios, std::vector<pid_t>& children) {
    const pid_t pid = ::fork();
    if (pid != 0) return children.push_back(pid);
    try {
        std::vector<Phrase> notes;
        auto reg = RadioRegister::open(address, notes);
        for (int i = 0; i < radios; ++i) reg->reserve("ACME", 1);
        ::_exit(0);
    } catch (...) {
        ::_exit(1);
    }
}

TEST(RegisterSqlite, TwoProcessesNumberingOneFleetGiveDistinctNumbers) {
    TempFolder folder;
    const std::string address = folder.file("register.sqlite");
    openAt(address)->addFleet("ACME", {numbering("native-id=2001")});
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) reserveInChild(address, 4, children);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const auto ids = nativeIdsOf(openAt(address)->radios("ACME"));
    const std::set<std::string> distinct(ids.begin(), ids.end());
    EXPECT_EQ(distinct, (std::set<std::string>{"2001", "2002", "2003", "2004", "2005", "2006",
                                               "2007", "2008"}));
}

TEST(RegisterSqlite, NumbersOfAKilledProcessAreNotGivenAgain) {
    TempFolder folder;
    const std::string address = folder.file("register.sqlite");
    openAt(address)->addFleet("ACME", {numbering("native-id=0001")});
    const pid_t pid = ::fork();
    if (pid == 0) {
        std::vector<Phrase> notes;
        auto reg = RadioRegister::open(address, notes);
        reg->reserve("ACME", 2);
        // Killed inside its next transaction, which holds the write lock.
        sqlite3* db = nullptr;
        sqlite3_open(address.c_str(), &db);
        sqlite3_exec(db, "BEGIN IMMEDIATE; UPDATE fleet_numbering SET next_number = 99", nullptr,
                     nullptr, nullptr);
        ::raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status));
    auto reg = openAt(address);
    EXPECT_EQ(nativeIdsOf(reg->reserve("ACME", 1)), std::vector<std::string>{"0003"});
    EXPECT_EQ(reg->radios("ACME")[0].state, kReserved) << "the killed job's radio stays taken";
}

TEST(RegisterSqlite, FirstSchemaIsUpgradedAndANewerOneRefused) {
    TempFolder folder;
    const std::string address = folder.file("old.sqlite");
    std::ifstream fixture(std::string(DUOBAND_REGISTER_FIXTURES) + "/register-v1.sql");
    std::stringstream sql;
    sql << fixture.rdbuf();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(address.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.str().c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    {
        auto reg = openAt(address);
        EXPECT_EQ(reg->version(), kRegisterVersion);
        const auto radios = reg->radios("ACME");
        ASSERT_EQ(radios.size(), 1u);
        EXPECT_EQ(radios[0].values.label, "Ann");
        EXPECT_EQ(radios[0].result, "success");
        EXPECT_EQ(nativeIdsOf(reg->reserve("ACME", 1)), std::vector<std::string>{"2002"});
        JobRecord job = writeOf(radios[0], "success");
        job.backup = "/backups/x.img";  // a column the first schema lacks
        reg->record(job);
        EXPECT_EQ(reg->history("2001").front().backup, "/backups/x.img");
        EXPECT_EQ(reg->history("2001").size(), 2u);
    }
    sqlite3_open(address.c_str(), &db);
    sqlite3_exec(db, "UPDATE register_version SET version = 99", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    try {
        openAt(address);
        ADD_FAILURE() << "a newer register opened";
    } catch (const RegisterError& e) {
        EXPECT_NE(std::string(e.what()).find("version 99, made by a newer duoband"),
                  std::string::npos)
            << e.what();
    }
}

TEST(RegisterSqlite, SpoolKeepsRecordsUntilTheirRegisterAnswers) {
    TempFolder folder;
    const JobSpool spool(spoolPath(folder.path()));
    const std::string missing = folder.file("not-yet/register.sqlite");
    std::vector<Phrase> notes;
    EXPECT_THROW(RadioRegister::open(missing, notes), RegisterError);
    JobRecord job;
    job.time = utcTimeNow();
    job.kind = "read";
    job.port = "/dev/tty,\"odd\"";
    job.after[UnitField::NativeId] = "0042";
    job.result = "success";
    job.message = "Read success!\nsecond line";
    EXPECT_TRUE(spool.keep(missing, job).empty());
    EXPECT_TRUE(spool.keep("/elsewhere.sqlite", job).empty());

    // A crash that cut the last line short: the next record is not glued onto it.
    {
        std::ofstream cut(spoolPath(folder.path()), std::ios::app | std::ios::binary);
        cut << "\"" << missing << "\",2026-12-08T10:00:00Z,bench";
    }
    job.after[UnitField::NativeId] = "0043";
    EXPECT_TRUE(spool.keep(missing, job).empty());

    std::filesystem::create_directory(folder.file("not-yet"));
    auto reg = openAt(missing);
    EXPECT_EQ(spool.replay(*reg), 2u);
    EXPECT_EQ(reg->history("0043").size(), 1u);
    EXPECT_EQ(spool.replay(*reg), 0u) << "stored once";
    const auto history = reg->history("0042");
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history[0].port, job.port);
    EXPECT_EQ(history[0].message, job.message);
    auto other = openAt(folder.file("elsewhere.sqlite"));
    EXPECT_EQ(spool.replay(*other), 0u) << "another register's record is not this one's";
}

TEST(RegisterSqlite, RosterImportedWholeOrNotAndLabelsEdited) {
    TempFolder folder;
    auto reg = openAt(folder.file("register.sqlite"));
    EXPECT_THROW(importRoster(*reg, "acme", "native-id\n2001\n"), RegisterError);
    reg->addFleet("acme", {});
    const RosterImport refused = importRoster(*reg, "acme", "native-id,label\n2001,Ann\n2x,Bob\n");
    EXPECT_FALSE(refused.imported());
    EXPECT_EQ(refused.refusals.size(), 1u);
    EXPECT_TRUE(reg->radios("acme").empty()) << "the good row is not imported either";
    const RosterImport done = importRoster(*reg, "acme", "native-id,label\n2001,Ann\n2002,Bob\n");
    ASSERT_TRUE(done.imported());
    EXPECT_EQ(done.planned, 2u);

    const RegisteredRadio bob = reg->radios("acme").at(1);
    ASSERT_TRUE(reg->setLabelAndNotes(bob.id, "Robert", "spare battery"));
    const auto radios = reg->radios("acme");
    EXPECT_EQ(radios[0].values.label, "Ann");
    EXPECT_EQ(radios[1].values.label, "Robert");
    EXPECT_EQ(radios[1].values.notes, "spare battery");
    EXPECT_TRUE(reg->setLabelAndNotes(bob.id, "", ""));
    EXPECT_EQ(reg->radios("acme")[1].values.label, "");
    EXPECT_FALSE(reg->setLabelAndNotes(bob.id + 100, "x", ""));
    EXPECT_EQ(radiosCsv(reg->radios("acme")).substr(0, 17), "fleet,native-id,i");
}

TEST(RegisterAddress, PasswordsAndNonAddressesRefusedBeforeConnecting) {
    EXPECT_TRUE(registerAddressProblem("/var/lib/duoband/register.sqlite").empty());
    EXPECT_TRUE(registerAddressProblem("postgresql://shop@db.example/duoband").empty());
    const std::string why =
        english(registerAddressProblem("postgresql://shop:s3cret@db.example/duoband"));
    EXPECT_NE(why.find("~/.pgpass"), std::string::npos);
    EXPECT_EQ(why.find("s3cret"), std::string::npos);
    EXPECT_FALSE(registerAddressProblem("postgresql://[::1/x").empty());
}

TEST(Roster, GoodRowsBadRowsAndSemicolons) {
    const Roster good = readRoster(
        "\xEF\xBB\xBFnative-id;boot-line-1;boot-line-2;label\r\n"
        "2001;ACME;UNIT 1;Ann\r\n2002;ACME;\"UNIT 2\";Bob\r\n",
        {});
    ASSERT_TRUE(good.ok());
    ASSERT_EQ(good.radios.size(), 2u);
    EXPECT_EQ(good.radios[1].bootLines[1], "UNIT 2");
    EXPECT_EQ(good.radios[1].label, "Bob");

    const Roster bad = readRoster(
        "native-id,identity-code,boot-line-1\n"
        "2001,1,ok\n"
        "12345678,1,ok\n"    // eight digits
        "2003,12a,ok\n"      // not digits
        "2004,1,\"A,B\"\n"   // a comma a settings file cannot carry
        "2005,1,TOO LONG\n"  // eight characters
        "2001,2,ok\n"        // twice in the file
        "3000,3,ok\n",       // already in the fleet
        {"3000"});
    EXPECT_EQ(bad.radios.size(), 1u);
    ASSERT_EQ(bad.refusals.size(), 6u);
    EXPECT_TRUE(english(bad.refusals[0]).starts_with("line 3: native-id \"12345678\""));
    EXPECT_TRUE(english(bad.refusals[3]).starts_with("line 6: \"TOO LONG\" is not a boot"));
    EXPECT_NE(english(bad.refusals[4]).find("native ID 2001"), std::string::npos);

    EXPECT_FALSE(readRoster("serial,label\n1,x\n", {}).error.empty()) << "unknown column";
    EXPECT_FALSE(readRoster("", {}).error.empty());
}

TEST(Roster, ValuesGoIntoTheImageWhereGiven) {
    RadioImage image;
    RadioValues values;
    values.numbers[UnitField::NativeId] = "2001";
    values.bootLines[1] = "UNIT 1";
    const RadioImage written = withRadioValues(image, values);
    EXPECT_EQ(unitNumberIn(written, UnitField::NativeId), "2001");
    EXPECT_EQ(bootLineIn(written, 1), "UNIT 1");
    EXPECT_EQ(bootLineIn(written, 0), bootLineIn(image, 0)) << "not given: left as it was";
    EXPECT_EQ(unitNumberIn(written, UnitField::IdentityCode),
              unitNumberIn(image, UnitField::IdentityCode));
}

}  // namespace
}  // namespace duoband
