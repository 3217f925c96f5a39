#pragma once
// A visit with one unpaid receipt, card kinds and the recorders of the payment
// screens' outputs: messages, questions and printed documents.
#include "app/card/CardTerminal.h"
#include "support/ScreenDriver.h"
#include "app/shell/Messages.h"
#include "platform/report/PageModel.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/TIMD015F2.h"
#include "support/DbFixture.h"

#include <QApplication>
#include <QDate>

class PaymentTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRECEMT", "IMMAGAMT", "IMESTIMT", "IMESTIPT",
                "IMPAKGMT", "IMPAKGKT", "IMPAKGDT", "QVSITEMT"};
    }
    void SetUp() override
    {
        DbTest::SetUp();
        if (!ready())
            return;
        pay::setAnswerer([this](const QString& q) {
            questions << q;
            return answer;
        });
        receipt::setOutputSink([this](const report::Document& d, bool preview) {
            printed.push_back(d);
            previews << preview;
        });
        card::installTerminal(nullptr);
        put("IMPATBAT", {{"RESNO", "9001011234567"}, {"PATNME", "홍길동"}, {"PATNUM", "P1"}});
        visit("P1", "20240105", "B");
        put("IMOCODMT", {{"GRPCOD", "KND"}, {"DTLCOD", "01"}, {"DTLNME", "일반검진"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "CAD"}, {"DTLCOD", "01"}, {"DTLNME", "비씨"}, {"USETYP", "Y"}});
        put("IMOCODMT", {{"GRPCOD", "CAD"}, {"DTLCOD", "02"}, {"DTLNME", "국민"}, {"USETYP", "Y"}});
        receiptRow("P1", "20240105", "1");
    }
    void TearDown() override
    {
        pay::setAnswerer({});
        receipt::setOutputSink({});
        card::installTerminal(nullptr);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        DbTest::TearDown();
    }
    static void visit(const char* patnum, const char* day, const char* status)
    {
        put("IMRESVMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"ORDDAT", day}, {"STATUS", status}, {"INSUNO", "INS-1"},
                         {"PKGCOD", "P0101"}, {"CUSTCD", "C1"}, {"PKGNME", "일반"}});
    }
    // Unpaid: 50000 + 5000 - 1000 (workplace) - 12345 (insurer).
    static void receiptRow(const char* patnum, const char* day, const char* number, ColumnValues more = {})
    {
        put("IMRECEMT", {{"PATNUM", patnum}, {"EXMDAT", day}, {"EXMSBK", "1"}, {"EXMTYP", "B"}, {"EXMKND", "01"},
                         {"EXMSEQ", "1"}, {"RECDAT", day}, {"RECNUM", number}, {"RCPTYP", "N"}, {"STATUS", "B"},
                         {"PKGCOD", "P0101"}, {"PKGAMT", "50000"}, {"CSTAMT", "1000"}, {"INSAMT", "12345"},
                         {"CADAMT", "0"}, {"PADAMT", "5000"}, {"CASAMT", "0"}, {"CARAMT", "0"}, {"CUSTCD", "C1"}});
        for (const auto& [col, value] : more)
            exec("QVSOCSD", QStringLiteral("UPDATE IMRECEMT SET %1 = :V WHERE PATNUM = :P AND RECNUM = :N")
                                .arg(QLatin1String(col)),
                 {{"V", QByteArray(col).endsWith("AMT") ? db::Value::fromNumber(value.toDouble()) : db::Value::fromText(value)}, {"P", db::Value::fromText(QString::fromLatin1(patnum))},
                  {"N", db::Value::fromNumber(QString::fromLatin1(number).toInt())}});
    }
    // One value of the receipt or of a charge row.
    static QString receipt(const char* col, const char* number = "1")
    {
        const db::ResultSet r = select("QVSOCSD", QStringLiteral("SELECT %1 FROM IMRECEMT WHERE PATNUM = 'P1' AND RECNUM = :N")
                                                      .arg(QLatin1String(col)),
                                       {{"N", db::Value::fromNumber(QString::fromLatin1(number).toInt())}});
        return r.rows ? r.at(0, 0) : QStringLiteral("<none>");
    }
    static QStringList charges(const char* col)
    {
        return column("QVSOCSD", QStringLiteral("SELECT %1 FROM IMMAGAMT ORDER BY ORDDAT, ORDNUM").arg(QLatin1String(col)));
    }
    static qint64 chargeSum(const char* col)
    {
        qint64 s = 0;
        for (const QString& v : charges(col))
            s += pay::Won(v);
        return s;
    }
    static QString today() { return QDate::currentDate().toString("yyyyMMdd"); }
    // The text of an item of the first page of a printed document; "<none>" when absent.
    static QString printedText(const report::Document& d, const char* name)
    {
        if (d.pages.isEmpty())
            return "<no page>";
        const report::Item* it = d.pages.first().first(QString::fromLatin1(name));
        return it ? it->lines.join('\n') : QStringLiteral("<none>");
    }

    QStringList messages, questions;
    drive::MessageSink messageSink_{&messages};
    bool answer = true;
    std::vector<report::Document> printed;
    QList<bool> previews;
};
