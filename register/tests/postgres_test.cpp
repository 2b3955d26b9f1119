// SPDX-FileCopyrightText: 2026 The duoband developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register on a PostgreSQL server the test starts itself.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <set>

#include "duoband/radio_register.h"
#include "register_fixture.h"

namespace duoband {
namespace {

using testing_support::PostgresServer;

std::string refusal(const std::string& address, std::vector<Phrase>& notes) {
    try {
        RadioRegister::open(address, notes);
    } catch (const RegisterError& e) {
        return e.what();
    }
    return {};
}

TEST(RegisterPostgres, AddressesWithPasswordsAreRefusedAndNeverShown) {
    std::vector<Phrase> notes;
    for (const std::string address : {"postgresql://shop:s3cret@127.0.0.1:1/duoband",
                                      "postgresql://127.0.0.1:1/duoband?password=s3cret"}) {
        const std::string why = refusal(address, notes);
        EXPECT_NE(why.find("~/.pgpass"), std::string::npos) << why;
        EXPECT_EQ(why.find("s3cret"), std::string::npos) << why;
    }
    // A host elsewhere without verify-full is warned about (and not reached here).
    const std::string why =
        refusal("postgresql://shop@192.0.2.1:1/duoband?connect_timeout=1", notes);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(english(notes[0]).find("sslmode=verify-full"), std::string::npos);
    EXPECT_FALSE(why.empty());
    notes.clear();
    refusal("postgresql://shop@db.shop.example:1/duoband?hostaddr=127.0.0.1&sslmode=verify-full",
            notes);
    EXPECT_TRUE(notes.empty());
}

TEST(RegisterPostgres, TwoProcessesNumberingOneFleetGiveDistinctNumbers) {
    PostgresServer server;
    if (!server.ready()) GTEST_SKIP() << "no PostgreSQL server programs";
    std::vector<Phrase> notes;
    std::string problem;
    RadioRegister::open(server.address(), notes)
        ->addFleet("ACME", {*parseUnitNumbering("native-id=2001", problem)});
    std::vector<pid_t> children;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            try {
                auto reg = RadioRegister::open(server.address(), notes);
                for (int i = 0; i < 4; ++i) reg->reserve("ACME", 1);
                ::_exit(0);
            } catch (...) {
                ::_exit(1);
            }
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::string> ids;
    for (const auto& r : RadioRegister::open(server.address(), notes)->radios("ACME"))
        ids.insert(r.values.numbers[UnitField::NativeId]);
    EXPECT_EQ(ids, (std::set<std::string>{"2001", "2002", "2003", "2004", "2005", "2006", "2007",
                                          "2008"}));
    EXPECT_TRUE(notes.empty());
}

TEST(RegisterPostgres, AStoppedServerIsReachedAgainAfterItsRestart) {
    PostgresServer server;
    if (!server.ready()) GTEST_SKIP() << "no PostgreSQL server programs";
    std::vector<Phrase> notes;
    auto reg = RadioRegister::open(server.address(), notes);
    reg->addFleet("ACME", {});
    server.stop();
    EXPECT_THROW(reg->fleets(), RegisterError);
    ASSERT_TRUE(server.start());
    EXPECT_EQ(reg->fleets().size(), 1u);
}

}  // namespace
}  // namespace duoband
