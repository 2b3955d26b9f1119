// SPDX-FileCopyrightText: 2026 The duoband developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The register in the window: its jobs recorded (or spooled when the
// register cannot be reached), and File > Radio Register… on a real SQLite
// register in a temporary folder with the simulated radio.
#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <filesystem>

#include "app_test_support.h"
#include "compare_panel.h"
#include "duoband/channel_editing.h"
#include "duoband/job_spool.h"
#include "duoband/radio_register.h"
#include "main_window.h"
#include "pages/channel_table_page.h"
#include "register_window.h"
#include "transfer_dialogs.h"
#include "window_fixture.h"
#include "window_recorder.h"

namespace fs = std::filesystem;

namespace {

// The sample radio's native ID.
constexpr const char* kSampleId = "101";

std::unique_ptr<duoband::RadioRegister> openRegister(const fs::path& file) {
    std::vector<duoband::Phrase> notes;
    return duoband::RadioRegister::open(file.string(), notes);
}

// Runs the Read or Write dialog's transfer from its menu item, to its end.
bool transfer(MainWindow& window, TransferDialog* dialog, const char* action) {
    QSignalSpy ran(dialog, &QDialog::finished);
    QTimer::singleShot(0, dialog, [dialog] { dialog->startTransfer(); });
    window.findChild<QAction*>(action)->trigger();
    return ran.count() == 1 && dialog->succeeded();
}

// The window with the sample radio on its port, its backups and register in
// a temporary folder.
struct RadioWindow {
    TestDataFolder data;
    ScriptedDialogs dialogs;
    TestRadio radio{{"--sample"}};
    QTemporaryDir folder;
    Windows windows{DataFolder(data.dir()), PortOptions{{radio.port()}, false}};

    RadioWindow() {
        window().serialPort().setReadIntervalMs(0);
        window().setBackupFolder(path() / "backups");
        window().recorder().setDataFolder(path());
        window().show();
    }
    MainWindow& window() { return *windows.mainWindow; }
    fs::path path() const { return folder.path().toStdString(); }
    bool read() {
        if (window().hasUnsavedChanges())
            dialogs.saveAnswers.push_back(UserDialogs::SaveAnswer::Discard);
        return transfer(window(), windows.readDialog, "readAction");
    }
    bool write() { return transfer(window(), windows.writeDialog, "writeAction"); }
};

RegisterWindow& openRegisterWindow(MainWindow& window) {
    window.findChild<QAction*>("radioRegisterAction")->trigger();
    return *window.registerWindow();
}

void click(QWidget& window, const char* button) {
    window.findChild<QAbstractButton*>(button)->click();
}

// The cells of band A's grid the comparison marks: "row:column".
QStringList markedCells(MainWindow& window) {
    QStringList marked;
    const QAbstractItemModel* cells = window.findChild<ChannelGrid*>("bandA.channels")->model();
    for (int row = 0; row < cells->rowCount(); ++row)
        for (int column = 1; column < cells->columnCount(); ++column)
            if (cells->data(cells->index(row, column), Qt::BackgroundRole).isValid())
                marked << QString("%1:%2").arg(row).arg(column);
    return marked;
}

}  // namespace

class RegisterWindowTest : public QObject {
    Q_OBJECT

  private slots:
    // A read and a boot message read are recorded; with the register out of
    // reach they go to the spool, said once in the status line, and are
    // stored when it can be reached.
    void jobsAreRecordedOrSpooledWithOneWarning() {
        RadioWindow w;
        QVERIFY2(w.radio.started(), qPrintable(w.radio.error()));
        QVERIFY(w.read());
        auto jobs = openRegister(w.path() / "register.sqlite")->history(kSampleId);
        QCOMPARE(jobs.size(), std::size_t{1});
        QCOMPARE(jobs[0].kind, std::string("read"));
        QCOMPARE(jobs[0].result, std::string("success"));
        QCOMPARE(jobs[0].port, w.radio.port());
        QVERIFY(fs::exists(jobs[0].backup));

        const fs::path away = w.path() / "away" / "register.sqlite";
        w.window().recorder().useAddress(away.string());
        QSignalSpy said(&w.window().recorder(), &WindowRecorder::said);
        QVERIFY(w.read());
        w.window().pageTabs()->setCurrentIndex(w.window().pageTabs()->count() - 1);
        auto* readBoot = w.window().findChild<QPushButton*>("readBootMessage");
        QVERIFY(readBoot->isEnabled());
        readBoot->click();
        QVERIFY(w.window().radio().running());
        QTRY_VERIFY(!w.window().radio().running());
        QCOMPARE(said.count(), 1);
        QVERIFY2(w.window().statusMessage().contains("cannot take the job's record"),
                 qPrintable(w.window().statusMessage()));

        fs::create_directory(away.parent_path());
        const duoband::JobSpool spool(duoband::spoolPath(w.path()));
        QCOMPARE(spool.replay(*openRegister(away)), std::size_t{2});
        QCOMPARE(openRegister(away)->history(kSampleId).size(), std::size_t{1});

        // Settings > Radio Register… refuses an address holding a password.
        w.window().findChild<QAction*>("registerSettingsAction")->trigger();
        auto* settings = w.window().findChild<QDialog*>("registerSettingsDialog");
        settings->findChild<QLineEdit*>("registerAddressEdit")
            ->setText("postgresql://shop:s3cret@db.example/duoband");
        settings->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(settings->isVisible());
        QVERIFY(settings->findChild<QLabel*>("registerAddressProblem")->text().contains(".pgpass"));
        QCOMPARE(w.window().recorder().requestedAddress(), away.string());
        settings->findChild<QLineEdit*>("registerAddressEdit")->clear();
        settings->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!settings->isVisible());
        QCOMPARE(appSettings::registerAddress(), QString());
        QCOMPARE(w.window().recorder().requestedAddress(), std::string());
    }

    // New Fleet and Import Roster refuse what duoband-cli refuses, and a
    // refused roster imports nothing; the list filters, exports what it
    // shows, and a label edited is undone in the window.
    void fleetsRostersAndLabels() {
        WindowFixture f;
        QTemporaryDir folder;
        f.window().recorder().setDataFolder(folder.path().toStdString());
        RegisterWindow& reg = openRegisterWindow(f.window());
        QTRY_VERIFY(reg.idle());

        click(reg, "newFleetButton");
        auto* dialog = reg.findChild<QDialog*>("newFleetDialog");
        QVERIFY(dialog->isVisible());
        dialog->findChild<QLineEdit*>("fleetNameEdit")->setText("acme");
        dialog->findChild<QLineEdit*>("fleetNumberingEdit")->setText("native-id=2000 native-id=3");
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(dialog->isVisible());
        QVERIFY(dialog->findChild<QLabel*>("newFleetProblem")->text().contains("two starts"));
        dialog->findChild<QLineEdit*>("fleetNumberingEdit")->setText("native-id=2000");
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        QVERIFY(!dialog->isVisible());
        auto* fleets = reg.findChild<QComboBox*>("fleetList");
        QTRY_COMPARE(fleets->currentData().toString(), QString("acme"));

        f.data.write("bad.csv", "native-id,label\n3001,Ann\n30x1,Bob\n3001,Cy\n");
        f.dialogs.fileNames.push_back(f.data.path("bad.csv"));
        click(reg, "importRosterButton");
        QTRY_VERIFY2(f.dialogs.messages.size() == 1, qPrintable(reg.statusText()));
        const QString report = f.dialogs.lastText();
        QVERIFY2(
            report.contains("line 3") && report.contains("line 4") && !report.contains("line 2"),
            qPrintable(report));
        QVERIFY(
            openRegister(folder.filePath("register.sqlite").toStdString())->radios("acme").empty());

        f.data.write("good.csv", "native-id,label\n3001,Ann\n3002,Bob\n");
        f.dialogs.fileNames.push_back(f.data.path("good.csv"));
        click(reg, "importRosterButton");
        auto* table = reg.findChild<QTableView*>("radioTable");
        QTRY_COMPARE(table->model()->rowCount(), 2);
        reg.findChild<QLineEdit*>("filterEdit")->setText("BOB");
        QCOMPARE(table->model()->rowCount(), 1);
        f.dialogs.fileNames.push_back(f.data.path("shown.csv"));
        click(reg, "exportCsvButton");
        QCOMPARE(QString(f.data.bytes("shown.csv")).split('\n', Qt::SkipEmptyParts).size(), 2);
        QVERIFY(f.data.bytes("shown.csv").startsWith("fleet,native-id,identity-code,"));

        const auto label = [&] {
            return openRegister(folder.filePath("register.sqlite").toStdString())
                ->radios("acme")
                .at(1)
                .values.label;
        };
        QTRY_VERIFY(reg.idle());
        table->model()->setData(table->model()->index(0, RegisterWindow::Label), "Robert");
        QCOMPARE(reg.undoStack().count(), 1);
        QTRY_VERIFY(reg.idle());
        QCOMPARE(label(), std::string("Robert"));
        click(reg, "undoButton");
        QCOMPARE(table->model()->index(0, RegisterWindow::Label).data().toString(), QString("Bob"));
        QTRY_VERIFY(reg.idle());
        QCOMPARE(label(), std::string("Bob"));
    }

    // A radio written, changed and written again: its history lists both
    // writes, newest first; Compare With Backup from the first marks the
    // channel changed since, from the second nothing; Open Backup opens the
    // first untitled.
    void compareAndOpenBackupFromTheHistory() {
        RadioWindow w;
        QVERIFY2(w.radio.started(), qPrintable(w.radio.error()));
        {
            auto reg = openRegister(w.path() / "register.sqlite");
            reg->addFleet("acme", {});
            duoband::RadioValues planned;
            planned.numbers[duoband::UnitField::NativeId] = kSampleId;
            reg->addPlannedRadios("acme", {planned});
        }
        QVERIFY(w.read());
        QVERIFY(w.write());
        duoband::commitChannelFrequency(w.window().model(), duoband::Band::A,
                                        {duoband::Column::RxFrequency, 3},
                                        duoband::ChannelEntry::ReceiveFrequency, "440");
        w.window().showModel();
        QVERIFY(w.write());

        RegisterWindow& reg = openRegisterWindow(w.window());
        auto* history = reg.findChild<QTableWidget*>("historyTable");
        QTRY_COMPARE(history->rowCount(), 3);
        QStringList kinds;
        for (int row = 0; row < 3; ++row) kinds << history->item(row, 1)->text();
        QCOMPARE(kinds, QStringList({"write", "write", "read"}));

        history->setCurrentCell(0, 0);
        click(reg, "compareBackupButton");
        QVERIFY(w.window().comparePanel()->isVisible());
        QVERIFY(markedCells(w.window()).isEmpty());
        history->setCurrentCell(1, 0);
        click(reg, "compareBackupButton");
        const QStringList marked = markedCells(w.window());
        QVERIFY(!marked.isEmpty());
        for (const QString& cell : marked) QVERIFY2(cell.startsWith("2:"), qPrintable(cell));

        w.window().comparePanel()->close();
        const duoband::EditorModel changed = w.window().model();
        click(reg, "openBackupButton");
        QVERIFY(w.window().fileName().isEmpty());
        QVERIFY2(w.window().documentName().contains("from the backup"),
                 qPrintable(w.window().documentName()));
        QVERIFY(!(w.window().model() == changed));
    }
};

QTEST_MAIN(RegisterWindowTest)
#include "register_window_test.moc"
