#pragma once
// The reception desk driven through its controls on a database of every declared
// table: the reception's print holder taken away (the tests check the writes), the
// shell's messages and questions recorded, and the visit's choices made as a clerk
// makes them. The tests put their own codes, examinees and packages.
#include "app/shell/DialogRegistry.h"
#include "app/shell/Messages.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"

#include <QComboBox>
#include <QDate>
#include <QWidget>
#include <initializer_list>
#include <tuple>

class DeskScreenTest : public DbTest {
protected:
    QStringList tables() const override { return allDeclaredTables(); }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        resetTestSettings();
        printHolder = qvs::DialogRegistry::factory("IMD010F2");
        qvs::DialogRegistry::remove("IMD010F2");
        today = QDate::currentDate().toString("yyyyMMdd");
        year = today.left(4);
    }
    void TearDown() override
    {
        if (printHolder)
            qvs::DialogRegistry::add("IMD010F2", printHolder);
        DbTest::TearDown();
    }
    // Code rows (group, code, name) in use.
    static void codes(std::initializer_list<std::tuple<const char*, const char*, const char*>> rows)
    {
        for (const auto& [g, c, n] : rows)
            put("IMOCODMT", {{"GRPCOD", g}, {"DTLCOD", c}, {"DTLNME", n}, {"DTLTXT", n}, {"USETYP", "Y"}});
    }
    static void choose(QWidget* d, const char* combo, const char* code)
    {
        auto* c = drive::get<QComboBox>(d, combo);
        c->setCurrentIndex(c->findData(QString::fromLatin1(code)));
    }
    // The examinee looked up by number and the visit's choices made: 상반기, 내원,
    // the kind `kind`, 1차, this year.
    static void fillForm(QWidget* d, const char* kind, const char* patnum = "P1")
    {
        drive::type(d, "ed_patnum", patnum);
        drive::click(d, "bbt_patno");
        choose(d, "cbx_exmsbk", "1");
        choose(d, "cbx_exmtyp", "A");
        choose(d, "cbx_exmknd", kind);
        choose(d, "cbx_exmseq", "1");
        drive::get<QComboBox>(d, "cbx_examyy")->setCurrentText(QString::number(QDate::currentDate().year()));
    }
    QString value(const QString& sql) { return column("QVSOCSD", sql).value(0); }

    QString today, year;
    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    drive::QuestionSink questionSink_{&questions};
    qvs::DialogFactory printHolder;
};
