#pragma once
// A visit with one unpaid receipt, card kinds and the recorders of the payment
// screens' outputs: messages, questions and printed documents.
#include "app/card/CardTerminal.h"
#include "app/shell/Messages.h"
#include "app/widgets/TNumEdit.h"
#include "platform/report/PageModel.h"
#include "records/visit/RQVSCARDQ.h"
#include "screens/reception/PaymentRules.h"
#include "screens/reception/TIMD015F2.h"
#include "support/DbFixture.h"
#include "support/ScreenDriver.h"
#include "support/Typing.h"

#include <QApplication>
#include <QDate>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <functional>

// The card of the payment tests, and an approval of the test terminal.
// An amount typed over the whole field as the clerk types it, then Enter.
inline void typeAmount(TNumEdit* field, const QString& keys)
{
    field->setFocus();
    field->selectAll();
    typeText(field, keys);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    QApplication::sendEvent(field, &enter);
}

inline const char* const kCardNumber = "9410123456781234";

inline card::ReplyFields approvedReply(const char* number = "30012345")
{
    card::ReplyFields f;
    f.ANSCOD = "0000";
    f.MEIPCD = "026";
    f.MEIPNO = "0101";
    f.CARDAT13 = QDate::currentDate().toString("yyMMdd") + " 101010";
    f.CARDAP = number;
    f.CARDNM = "비씨카드";
    f.GAMGNO = "123456789";
    f.MEIPNM = "비씨";
    f.ANSMSG = "정상승인";
    f.VANSEQ = "000000000077";
    return f;
}

// The fixture's receipt of 2024-01-05, as the receipt tests key it, and the
// money events on it: an approval of the test terminal of that day, a card
// event of the test card and a cash event of the fixture's visit.
inline const char* const kReceiptDay = "20240105";

inline pay::ReceiptKey fixtureReceipt()
{
    return {{"P1", kReceiptDay, "1", "B", "01", "1"}, kReceiptDay, "1"};
}

inline card::Reply approvalOfReceiptDay(const char* number)
{
    card::ReplyFields f;
    f.ANSCOD = "0000";
    f.CARDAT13 = "240105 101010";
    f.CARDAP = number;
    f.CARDNM = "비씨카드";
    f.ANSMSG = "정상승인";
    return card::ParseReply(card::FormatReply(f), false);
}

inline pay::CardEvent fixtureCardEvent(bool cancel, qint64 amount, const char* approvalNumber)
{
    pay::CardEvent e;
    e.key = fixtureReceipt();
    e.cancel = cancel;
    e.date = e.today = kReceiptDay;
    e.amount = amount;
    e.CARDNO = kCardNumber;
    e.CARDYM = "2712";
    e.CARDHB = "00";
    e.reply = approvalOfReceiptDay(approvalNumber);
    return e;
}

inline pay::CashEvent fixtureCashEvent(qint64 amount)
{
    pay::CashEvent e;
    e.key = fixtureReceipt();
    e.STATUS = "B";
    e.PKGCOD = "P0101";
    e.CUSTCD = "C1";
    e.PADAMT = 8000;
    e.CASAMT = amount;
    e.date = kReceiptDay;
    return e;
}

// A card request of the test card on the fixture's receipt, written as the
// terminal's turn writes it before asking ("R"); its REQNUM is set.
inline QVSCARDQRow fixtureCardRequest(const char* CARTYP, const char* amount)
{
    QVSCARDQRow q;
    q.PATNUM = "P1";
    q.EXMDAT = q.RECDAT = q.PAYDAT = kReceiptDay;
    q.EXMSBK = "1";
    q.EXMTYP = "B";
    q.EXMKND = "01";
    q.EXMSEQ = "1";
    q.RECNUM = "1";
    q.CARTYP = CARTYP;
    q.AMOUNT = amount;
    q.ORDDAT = QDate::currentDate().toString("yyyyMMdd");
    q.CARDNO = kCardNumber;
    q.CARDYM = "2712";
    q.CARDHB = "00";
    RQVSCARDQ().Insert(q);
    return q;
}

// An approval of the test terminal the receipt does not hold: the request left
// open ("A"), its REQNUM.
inline QString approvedCardRequest(const char* amount)
{
    const QVSCARDQRow q = fixtureCardRequest("12", amount);
    RQVSCARDQ().MarkApproved(q.REQNUM, "30012345", "20240105 101010",
                             QString::fromLatin1(card::FormatReply(approvedReply())));
    return q.REQNUM;
}

class PaymentTest : public DbTest {
protected:
    QStringList tables() const override
    {
        return {"IMRESVMT", "IMPATBAT", "IMCUSTMT", "IMOCODMT", "IMRECEMT", "IMMAGAMT", "IMESTIMT", "IMESTIPT",
                "IMPAKGMT", "IMPAKGKT", "IMPAKGDT", "QVSITEMT", "IMMACAST"};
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
            s += fmt::Whole(v);
        return s;
    }
    static QString today() { return QDate::currentDate().toString("yyyyMMdd"); }
    static void click(QWidget* w, const char* name) { w->findChild<QPushButton*>(name)->click(); }
    // Runs `drive` on the card dialog once it is shown modally by `start`.
    static void withCardDialog(const std::function<void(QDialog*)>& drive, const std::function<void()>& start)
    {
        bool driven = false;
        QTimer::singleShot(0, [&] {
            auto* c = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->windowTitle(), "카드결재 - IMD071F1");
            driven = true;
            drive(c);
            if (c->isVisible())
                c->reject();
        });
        start();
        EXPECT_TRUE(driven);
    }
    static void signAndApprove(QDialog* c, bool keyIn = true)
    {
        if (keyIn) {
            c->findChild<QLineEdit*>("ed_cardtx")->setText(QString::fromLatin1(kCardNumber) + "=2712");
        }
        click(c, "bbt_signcl");
        click(c, "bbt_recsav");
    }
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
