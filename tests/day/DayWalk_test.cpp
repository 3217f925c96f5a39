// One clinic day through every step on both engines: after each step the walk
// checks what the next one reads (statuses, numbers, rows, amounts).
#include "day/DayFixture.h"
#include "platform/text/Cp949.h"
#include "reports/PdfPages.h"
#include "screens/claims/TransmissionXml.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <QHash>
#include <QSet>

namespace {

QString dayTool(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page of a written report, read back with poppler; its page
// count is the one the writer gave.
QStringList pageTexts(const daywalk::PrintedReport& r)
{
    static const QRegularExpression pagesLine(QStringLiteral("Pages:\\s+(\\d+)"));
    EXPECT_EQ(pagesLine.match(dayTool("pdfinfo", {r.pdf})).captured(1).toInt(), r.pages) << r.PATNUM.toStdString();
    QStringList pages;
    for (int page = 1; page <= r.pages; ++page)
        pages << dayTool("pdftotext",
                         {"-layout", "-f", QString::number(page), "-l", QString::number(page), r.pdf, "-"});
    return pages;
}

}  // namespace

TEST_P(DayWalk, OneDayThroughEveryStep)
{
    DAY_STEP(day->storeMasters());
    EXPECT_EQ(count("QVSOCSD", "IMPATBAT"), 20);
    EXPECT_EQ(count("QVSOCSD", "IMPAKCMT"), 10);

    DAY_STEP(day->reserveAndReceive());
    // The four who pay at the desk have an unpaid receipt of their share.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRECEMT WHERE RCPTYP = 'N' AND PKGAMT > 0"), "4");
    // Every visit received: a reception number each, all different, in order of reception.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE STATUS = 'B'"), "20");
    const QStringList numbers = column("QVSOCSD", "SELECT ORDSEQ FROM IMRESVMT ORDER BY ORDSEQ");
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 20);
    EXPECT_EQ(numbers.value(0), "A" + day->year.mid(2) + "0000001");
    EXPECT_EQ(numbers.value(19), "A" + day->year.mid(2) + "0000020");
    // The item rows of each visit are its packages' items.
    const QHash<QString, int> itemsOf = {{"P0001", 8}, {"N001", 1}, {"L001", 1}, {"C001", 1}, {"O001", 1}};
    for (const daywalk::Person& p : day->people) {
        const VisitDay k = day->visitOf(p.resno);
        int expected = 0;  // the general package's body measurements come with it
        for (const QString& package : p.factor.split('+'))
            expected += itemsOf.value(package);
        EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE PATNUM = :P AND ORDDAT = :D",
                        {{"P", db::Value::fromText(k.PATNUM)}, {"D", db::Value::fromText(day->today)}}),
                  QString::number(expected))
            << p.name.toStdString();
    }
    // The specimens of each visit with laboratory items collected, a label per tube
    // (urine and blood) on the label printer.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE EXMCOD IN ('B003017', 'L2001') AND (SPCNO1 IS NULL OR "
                    "SPCNO1 = '')"),
              "0");
    EXPECT_EQ(day->labelsPrinted(), 2 * 17);
    // One charge row per visit, "접수자료", carrying the visit's amounts.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMMAGAMT WHERE REMARK = '접수자료'"), "20");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT V WHERE NOT EXISTS (SELECT 1 FROM IMMAGAMT M"
                    " WHERE M.PATNUM = V.PATNUM AND M.EXMDAT = V.EXMDAT AND M.EXMKND = V.EXMKND"
                    " AND M.PKGAMT = V.PKGAMT AND M.CSTAMT = V.CSTAMT AND M.INSAMT = V.INSAMT)"),
              "0");

    DAY_STEP(day->enterResults());
    // Every item has its result; the body-mass index was derived from the OMR's
    // height and weight; every visit waits for its judgement.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMEXAMMT WHERE RESLT1 IS NULL OR RESLT1 = ''"), "0");
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'HA003'"), QStringList{"25"});
    EXPECT_EQ(column("QVSOCSD", "SELECT DISTINCT RESLT1 FROM IMEXAMMT WHERE EXMCOD = 'L2001'"), QStringList{"13.8"});
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE STATUS = 'B' AND JUGTYP = 'Y' AND REQDAT = :D",
                    {{"D", db::Value::fromText(day->today)}}),
              "20");

    DAY_STEP(day->judgeDay());
    // The blood pressure of 128 is "혈압 주의" on each of the 17 general checkups; every
    // visit is confirmed by the doctor on the day.
    EXPECT_EQ(value("SELECT COUNT(DISTINCT PATNUM) FROM IMJUDGMT WHERE JUGCOD = 'J0001'"), "17");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE EXMSEQ = '1' AND STATUS = 'D' AND JUGDAT = :D AND "
                    "JUGDOT = 'D01'",
                    {{"D", db::Value::fromText(day->today)}}),
              "20");
    // The second round waits a week, priced from its package.
    EXPECT_EQ(value("SELECT STATUS || ' ' || PKGCOD || ' ' || CAST(PKGAMT AS INTEGER) || ' ' || CAST(INSAMT AS "
                    "INTEGER) FROM IMRESVMT WHERE EXMSEQ = '2'"),
              "A P1 1000 1000");

    PDFPAGES_REQUIRE_TOOLS();
    std::vector<daywalk::PrintedReport> printed, second;
    DAY_STEP(printed = day->printReports("W0001"));
    DAY_STEP(second = day->printReports("W0002"));
    printed.insert(printed.end(), second.begin(), second.end());
    ASSERT_EQ(printed.size(), 20u);
    for (const daywalk::PrintedReport& r : printed) {
        const QString name = value("SELECT PATNME FROM IMPATBAT WHERE PATNUM = :P", {{"P", db::Value::fromText(r.PATNUM)}});
        EXPECT_GE(r.pages, 1) << r.PATNUM.toStdString();
        EXPECT_TRUE(pageTexts(r).join("\n").contains(name)) << r.PATNUM.toStdString();
    }
    // Every notice printed is stamped with its notice date, two days after the judgement.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE EXMSEQ = '1' AND PRNDAT = :D",
                    {{"D", db::Value::fromText(QDate::currentDate().addDays(2).toString("yyyyMMdd"))}}),
              "20");

    int receipts = 0;
    DAY_STEP(receipts = day->takePayments());
    EXPECT_EQ(receipts, 4);  // a receipt per payment, none for the cancel
    // Three paid (cash, card, cash again), one outstanding; the charge rows net the cancel.
    EXPECT_EQ(column("QVSOCSD", "SELECT RCPTYP || ' ' || CAST(CASAMT AS INTEGER) || ' ' || CAST(CARAMT AS INTEGER) "
                                "FROM IMRECEMT ORDER BY PATNUM"),
              (QStringList{"Y 16000 0", "Y 0 16000", "Y 16000 0", "N 0 0"}));
    EXPECT_EQ(column("QVSOCSD", "SELECT REMARK FROM IMMAGAMT WHERE REMARK <> '접수자료' ORDER BY PATNUM, ORDNUM"),
              (QStringList{"현금수납자료", "카드수납자료", "현금수납자료", "현금수납취소자료", "현금수납자료"}));
    EXPECT_EQ(value("SELECT CAST(SUM(CASAMT + CARAMT) AS INTEGER) FROM IMMAGAMT"),
              value("SELECT CAST(SUM(CASAMT + CARAMT) AS INTEGER) FROM IMRECEMT"));

    daywalk::Invoice invoice;
    DAY_STEP(invoice = day->billWorkplace("W0001"));
    // The workplace is billed its share of every visit it pays for, once.
    const QString share = value("SELECT CAST(SUM(CSTAMT + CADAMT) AS INTEGER) FROM IMRESVMT WHERE CUSTCD = 'W0001' "
                                "AND EXMSEQ = '1'");
    EXPECT_EQ(QString::number(invoice.claimed), share);
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE CUSTCD = 'W0001' AND EXMSEQ = '1' AND CSTAMT > 0 AND "
                    "(CRQNUM IS NULL OR CRQNUM = '')"),
              "0");
    EXPECT_EQ(value("SELECT CAST(SUM(CRQAMT) AS INTEGER) FROM IMRESVMT WHERE CUSTCD = 'W0001'"), share);
    EXPECT_EQ(value("SELECT CAST(TAXAMT AS INTEGER) || ' ' || CAST(REQCNT AS INTEGER) || ' ' || RECDAT FROM IMREQTMT "
                    "WHERE TAXDAT = :D AND TAXNUM = :N",
                    {{"D", db::Value::fromText(invoice.TAXDAT)}, {"N", db::Value::fromText(invoice.TAXNUM)}}),
              share + ' ' + QString::number(invoice.visits) + ' ' + day->today);

    daywalk::InsurerClaim claim;
    DAY_STEP(claim = day->claimInsurer());
    // The special and life-transition checkups carry an insurer part: one claim of
    // six visits, its total their insurer parts.
    ASSERT_EQ(claim.claims.size(), 1);
    EXPECT_EQ(claim.visits, 6);
    const db::Params number{{"N", db::Value::fromText(claim.claims[0])}};
    EXPECT_EQ(QString::number(claim.total),
              value("SELECT CAST(SUM(INSAMT) AS INTEGER) FROM IMRESVMT WHERE URQNUM = :N", number));
    EXPECT_EQ(value("SELECT CAST(SUM(URQAMT) AS INTEGER) FROM IMRESVMT WHERE URQNUM = :N", number),
              QString::number(claim.total));
    EXPECT_EQ(value("SELECT CAST(REQAMT AS INTEGER) FROM IMREQUMT WHERE REQGRP = '1' AND REQNUM = :N", number),
              QString::number(claim.total));
    const QStringList residents = column("QVSOCSD", "SELECT B.RESNO FROM IMRESVMT A, IMPATBAT B WHERE B.PATNUM = "
                                                    "A.PATNUM AND A.URQNUM = '" + claim.claims[0] + "'");
    // Each file's records against the layout: 900 bytes in code page 949 ending in "E",
    // the unit header's count and amount those of its examinee records.
    ASSERT_EQ(claim.files.size(), 1);
    QFile file(claim.files[0]);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    QList<QByteArray> records = bytes.split('\n');
    records.removeLast();
    qint64 count = 0;
    for (QByteArray& r : records) {
        ASSERT_TRUE(r.endsWith('\r'));
        r.chop(1);
        EXPECT_EQ(r.size(), 900) << r.left(30).toStdString();
        EXPECT_EQ(r.back(), 'E');
        EXPECT_EQ(cp949::encode(cp949::decode(r)), r);  // nothing outside the code page
        EXPECT_EQ(r.mid(1, 4), day->year.toLatin1());
        if (r.front() == '2') {
            ++count;
            EXPECT_TRUE(residents.contains(QString::fromLatin1(r.mid(5, 13)))) << r.mid(5, 13).toStdString();
        }
    }
    ASSERT_FALSE(records.isEmpty());
    const QByteArray& header = records.front();
    EXPECT_EQ(header.left(1), "1");
    EXPECT_EQ(header.mid(5, 8), "12345678");  // the institution
    EXPECT_EQ(header.mid(23, 1), "T");
    EXPECT_EQ(header.mid(24, 4).toInt(), count);
    EXPECT_EQ(count, 6);
    EXPECT_EQ(header.mid(28, 10).toLongLong(), claim.total);
    EXPECT_EQ(header.mid(38, 8), day->today.toLatin1());

    // The transmission file of the day's checkups (the screen lists every workplace
    // marked): the workplace section's elements in their order and widths, an
    // examinee section per first-round general visit.
    QString xml;
    DAY_STEP(xml = day->writeTransmission("W0001"));
    QFile sent(xml);
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly)) << xml.toStdString();
    const QString text = cp949::decode(sent.readAll());
    EXPECT_TRUE(text.startsWith(R"(<?xml version="1.0" encoding="euc-kr"?>)"));
    qsizetype at = 0;
    for (const trx::XmlElement& e : trx::WorkplaceElements()) {
        const QString open = QStringLiteral("<%1>").arg(QLatin1String(e.name)),
                      close = QStringLiteral("</%1>").arg(QLatin1String(e.name));
        const qsizetype from = text.indexOf(open, at), to = text.indexOf(close, from);
        ASSERT_GT(from, at - 1) << e.name;
        ASSERT_GT(to, from) << e.name;
        const QString inner = text.mid(from + open.size(), to - from - open.size());
        if (e.width > 0) {
            EXPECT_EQ(cp949::encode(QString(inner).replace("&amp;", "&").replace("&lt;", "<")).size(), e.width)
                << e.name;
        }
        at = to + close.size();
    }
    const QStringList transmitted = column("QVSOCSD", "SELECT B.RESNO FROM IMRESVMT A, IMPATBAT B WHERE B.PATNUM = "
                                                      "A.PATNUM AND A.EXMKND = '01' AND A.EXMSEQ = '1'");
    EXPECT_EQ(transmitted.size(), 17);
    EXPECT_EQ(text.count("<COM_YEAR>" + day->year + "</COM_YEAR>"), 2);
    EXPECT_EQ(text.count("<PER_GUMJIN_DATE>" + day->today + "</PER_GUMJIN_DATE>"), transmitted.size());
    for (const QString& resno : transmitted)
        EXPECT_TRUE(text.contains("<PER_SSN>" + resno + "</PER_SSN>")) << resno.toStdString();
    // The visits carry the file's name.
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE NFILNM = :F",
                    {{"F", db::Value::fromText(QFileInfo(xml).fileName())}}),
              QString::number(transmitted.size()));

    daywalk::Closing closing;
    DAY_STEP(closing = day->closeDay());
    // The closing's totals are the day's receipts: cash and card as paid, the unpaid
    // one outstanding; after it nothing paid is left open.
    const auto sum = [](const char* sql) { return value(QString::fromLatin1(sql)).toLongLong(); };
    EXPECT_EQ(closing.cash, sum("SELECT CAST(SUM(CASAMT) AS INTEGER) FROM IMRECEMT"));
    EXPECT_EQ(closing.card, sum("SELECT CAST(SUM(CARAMT) AS INTEGER) FROM IMRECEMT"));
    EXPECT_EQ(closing.cash, 32000);
    EXPECT_EQ(closing.card, 16000);
    EXPECT_EQ(closing.openAfter, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMMAGAMT WHERE (CASAMT <> 0 OR CARAMT <> 0) AND (MAGDAT IS NULL OR "
                    "MAGDAT <> :D)",
                    {{"D", db::Value::fromText(day->today)}}),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRECEMT WHERE RCPTYP = 'Y' AND (MAGDAT IS NULL OR MAGDAT <> :D)",
                    {{"D", db::Value::fromText(day->today)}}),
              "0");
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMREQTMT WHERE MAGDAT IS NULL OR MAGDAT <> :D",
                    {{"D", db::Value::fromText(day->today)}}),
              "0");

    // Every amount balances: the day's charges are the receipts paid, the
    // workplaces' and the insurer's parts and what is still outstanding.
    const qint64 charged = sum("SELECT CAST(SUM(PKGAMT + PADAMT + CADAMT) AS INTEGER) FROM IMRESVMT WHERE EXMSEQ = '1'");
    const qint64 paid = sum("SELECT CAST(SUM(CASAMT + CARAMT) AS INTEGER) FROM IMRECEMT");
    const qint64 outstanding = sum("SELECT CAST(SUM(PKGAMT - CSTAMT - INSAMT - CASAMT - CARAMT) AS INTEGER) FROM "
                                   "IMRECEMT WHERE RCPTYP = 'N'");
    const qint64 workplaces = sum("SELECT CAST(SUM(CSTAMT + CADAMT) AS INTEGER) FROM IMRESVMT WHERE EXMSEQ = '1'");
    const qint64 insurer = sum("SELECT CAST(SUM(INSAMT) AS INTEGER) FROM IMRESVMT WHERE EXMSEQ = '1'");
    EXPECT_EQ(outstanding, closing.unpaid);
    EXPECT_EQ(charged, paid + outstanding + workplaces + insurer);
}

// The clerk's whole turn at the desk (the examinee picked, the reception saved,
// the specimens collected with their labels) in a bounded number of statements,
// each a round trip to a server: 28 at most, two under the desk's limit of 30
// (this day's mix of checkups: 27.6), and on the server one more, the lock of the
// charge, item and receipt tables the embedded file's transaction holds from its
// start.
TEST_P(DayWalk, TheDeskSendsAtMost28StatementsAReceptionAndTheServerOneMore)
{
    DAY_STEP(day->storeMasters());
    DAY_STEP(day->reserve());
    const db::Session& s = db::Databases::session("QVSOCSD");
    const long long before = s.statementCount();
    DAY_STEP(day->receive());
    const double perReception = double(s.statementCount() - before) / double(day->people.size());
    EXPECT_EQ(value("SELECT COUNT(*) FROM IMRESVMT WHERE STATUS = 'B'"), "20");
    EXPECT_LE(perReception, engine() == db::Engine::PostgreSQL ? 29.0 : 28.0);
}

QVS_BOTH_ENGINES(DayWalk);
