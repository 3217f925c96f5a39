// Tax invoices: the row, the drawing of invoice numbers, issuing from the marked
// claims, re-issuing, cancelling, the print stamp, the receipt and closing writers,
// the examination dates of an invoice and its remark.
#include <functional>
#include "InvoiceFixture.h"
#include "records/claims/ClaimNumbers.h"

using namespace claimtest;

// Follows a tax invoice from issue to cancel and checks the stored row after the steps.
// IssueFromClaims draws a number, links the claims through their TAXNUM and writes the invoice
// with their sums; Reissue adds a further invoice that points back to the first through TAXNO2;
// CancelWithClaimLinks frees the claims again. stored() and links() read the tables directly, so
// that errors in the reading methods of RIMREQTMT cannot hide errors in its writers. Other tests
// rely on the column order of stored() by position.
class TaxInvoices : public InvoiceTest {
protected:
    // The invoice's columns as stored: the twenty-two read back, then TAXNO2,
    // MAGDAT, MAGAID, REQGRP and MISTXT.
    static QStringList stored(const QString& taxdat, const QString& taxnum)
    {
        // The order of this list is part of the contract: tests pick columns by position, such as
        // 9 for REMARK, 14 for CLODAT, 15 to 17 for the print stamp and 18 and 19 for the cancel.
        // A new column belongs at the end, and in the list of names in
        // WritersChangeTheirColumnsOnly.
        const db::ResultSet r = select("QVSOCSD",
                                       "SELECT TAXDAT, TAXNUM, SAUPNO, REQNUM, CUSTCD, REQAMT, TAXAMT, VATAMT, REQCNT, "
                                       "REMARK, RECAMT, RECDAT, RECPID, MISUID, CLODAT, PRNDAT, PRNTID, PRNCNT, DELDAT, "
                                       "DELEID, RECTYP, SAVTYP, TAXNO2, MAGDAT, MAGAID, REQGRP, MISTXT FROM IMREQTMT "
                                       "WHERE TAXDAT = :D AND TAXNUM = :N",
                                       {{"D", db::Value::fromText(taxdat)}, {"N", db::Value::fromText(taxnum)}});
        QStringList out;
        for (int c = 0; c < r.names.size(); ++c)
            out << (r.rows ? r.at(c, 0) : QStringLiteral("<none>"));
        return out;
    }
    // The claim links of the claims named.
    static QStringList links(const QStringList& reqnums)
    {
        QStringList out;
        // A link is the write date and the invoice number joined, such as 202503150001. A claim
        // without a link gives an empty text, and one entry per claim keeps the order of the names
        // passed in.
        for (const QString& n : reqnums)
            out << col("SELECT TAXNUM FROM IMREQUMT WHERE REQNUM = '" + n + "'").value(0);
        return out;
    }
    // A row as the issuing screens write it: every column but the key's serial.
    static IMREQTMTRow fullRow(const QString& taxdat, const QString& taxnum)
    {
        return rowOf<IMREQTMTRow>({{"TAXDAT", taxdat},     {"TAXNUM", taxnum},      {"SAUPNO", "123-45"},
                                   {"REQNUM", "202503100001"}, {"CUSTCD", "C001"},  {"REQAMT", "45000"},
                                   {"TAXAMT", "44000"},    {"VATAMT", "10"},        {"REQCNT", "3"},
                                   {"REMARK", "비고"},     {"RECAMT", "20"},        {"RECDAT", "20250320"},
                                   {"RECPID", "R1"},       {"MISUID", "M1"},        {"CLODAT", "20250330"},
                                   {"PRNDAT", "20250316"}, {"PRNTID", "P1"},        {"PRNCNT", "2"},
                                   {"DELDAT", ""},         {"DELEID", ""},          {"RECTYP", "1"},
                                   {"MAGDAT", "20250331"}, {"SAVTYP", "1"},         {"TAXNO2", taxdat + taxnum},
                                   {"MAGAID", "C1"},       {"REQGRP", "2"},         {"MISTXT", "note"}});
    }
    static QString draw(const QString& taxdat)
    {
        // The row goes in without a number; the one drawn by InsertWithNextNumber is read from
        // TAXNUM of the same object.
        RIMREQTMT r;
        EXPECT_EQ(r.InsertWithNextNumber(fullRow(taxdat, "")), 0);
        return r.TAXNUM.text();
    }
};

TEST_P(TaxInvoices, AnInvoiceIsStoredWithItsGroupAndReadBack)
{
    // The row passed in has CLODAT, MAGDAT, MAGAID and MISTXT filled, so the empty places expected
    // below prove that Insert leaves them out.
    EXPECT_EQ(RIMREQTMT().Insert(fullRow("20250315", "0001")), 0);
    // The closure date, closing and remark start empty; the claims' group is kept.
    EXPECT_EQ(stored("20250315", "0001"),
              QStringList({"20250315", "0001", "123-45", "202503100001", "C001", "45000", "44000", "10", "3", "비고",
                           "20", "20250320", "R1", "M1", "", "20250316", "P1", "2", "", "", "1", "1", "202503150001",
                           "", "", "2", ""}));
    const db::ResultSet s = select("QVSOCSD", "SELECT ENTDAT, ENTEID, EDTDAT, EDITID, EDITIP FROM IMREQTMT");
    EXPECT_TRUE(isStamp(s.at(0, 0)));
    EXPECT_EQ(QStringList({s.at(1, 0), s.at(3, 0), s.at(4, 0)}), QStringList({"TESTER", "TESTER", "10.1.2.3"}));

    RIMREQTMT r;
    ASSERT_EQ(r.SelectByKey("20250315", "0001"), 1);
    EXPECT_EQ(QStringList({r.TAXAMT, r.VATAMT, r.RECAMT, r.CLODAT, r.SAVTYP}),
              QStringList({"44000", "10", "20", "", "1"}));
    EXPECT_EQ(RIMREQTMT().SelectByKey("20250315", "0002"), -1);

    // Each of the four amounts is tried empty and with a thousands separator. The key 0002 is
    // still free, so the refusal cannot come from a duplicate key.
    for (const char* amount : {"REQAMT", "TAXAMT", "VATAMT", "RECAMT"}) {
        IMREQTMTRow bad = fullRow("20250315", "0002");
        setColumns(bad, {{amount, ""}});
        EXPECT_THROW(RIMREQTMT().Insert(bad), db::ConversionError) << amount;
        setColumns(bad, {{amount, "1,000"}});
        EXPECT_THROW(RIMREQTMT().Insert(bad), db::ConversionError) << amount;
    }
    // Insert needs a number in the row; only InsertWithNextNumber fills it in.
    EXPECT_THROW(RIMREQTMT().Insert(fullRow("20250315", "")), db::DbError);
    EXPECT_THROW(RIMREQTMT().UpdateTaxAmount("20250315", "0001", "x"), db::ConversionError);
    EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 1);
}

TEST_P(TaxInvoices, NumbersRunPerWriteDateFrom0001ToTheLast)
{
    RIMREQTMT m;
    // One result row comes back even for a date without invoices, and the empty TAXNUM means that
    // the first number is still to be drawn.
    EXPECT_EQ(m.MaxTaxNumber("20250315"), 1);
    EXPECT_EQ(m.TAXNUM.text(), "");
    EXPECT_EQ(draw("20250315"), "0001");
    EXPECT_EQ(draw("20250315"), "0002");
    EXPECT_EQ(draw("20250315"), "0003");
    // A cancelled invoice keeps its number.
    RIMREQTMT().Cancel("20250315", "0003", "오류", "20250316", "U1");
    EXPECT_EQ(draw("20250315"), "0004");
    // Each write date has its own run, so a new date starts at 0001 while the day before has
    // reached 0004.
    EXPECT_EQ(draw("20250316"), "0001");
    EXPECT_EQ(m.MaxTaxNumber("20250315"), 1);
    EXPECT_EQ(m.TAXNUM.text(), "0004");
    EXPECT_EQ(stored("20250315", "0004").mid(0, 4), QStringList({"20250315", "0004", "123-45", "202503100001"}));

    // "9999" is the last of a date: refused with the reason, nothing written.
    RIMREQTMT().Insert(fullRow("20250317", "9998"));
    EXPECT_EQ(draw("20250317"), "9999");
    // Counted after 9999 is stored: the three refusals that follow must all leave this number
    // unchanged.
    const int invoices = count("QVSOCSD", "IMREQTMT");
    try {
        RIMREQTMT().InsertWithNextNumber(fullRow("20250317", ""));
        ADD_FAILURE() << "an invoice after 9999 was numbered";
    } catch (const claims::NumbersExhausted& e) {
        EXPECT_EQ(e.message(),
                  "세금계산서 번호는 작성일자 하루 9999건을 초과할 수 없습니다. (작성일자 20250317) 저장된 자료는 "
                  "없습니다.");
    }
    // A write date that is not one, or a bad amount, is refused before a number is drawn.
    EXPECT_THROW(RIMREQTMT().InsertWithNextNumber(fullRow("2025031", "")), db::DbError);
    IMREQTMTRow bad = fullRow("20250318", "");
    // An empty amount is refused here as in Insert; it is not read as 0.
    bad.RECAMT = "";
    EXPECT_THROW(RIMREQTMT().InsertWithNextNumber(bad), db::ConversionError);
    EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), invoices);
}

TEST_P(TaxInvoices, IssuingLinksTheMarkedClaimsAndWritesTheInvoiceOfTheirGroup)
{
    // Claims 1 to 3 are the ones to be invoiced. Claim 1 alone is given EXMKND "02", and claim 2 a
    // later date, so that the order of the claims differs from the order of their numbers. Each
    // later claim misses exactly one condition.
    workplaceClaim("202503100001", {{"REQAMT", "10000"}, {"REQCNT", "1"}, {"EXMKND", "02"}});
    workplaceClaim("202503100002", {{"REQAMT", "20000"}, {"REQCNT", "2"}, {"REQDAT", "20250311"}});
    workplaceClaim("202503100003", {{"REQAMT", "30000"}, {"REQCNT", "3"}});
    workplaceClaim("202503100004", {{"TAXTYP", "N"}});                   // not marked
    workplaceClaim("202503100005", {{"DELDAT", "20250311"}});            // cancelled
    workplaceClaim("202503100006", {{"TAXNUM", "202503010001"}});        // invoiced before
    workplaceClaim("202503100007", {{"SAUPNO", "C002"}});                // another workplace
    workplaceClaim("202503100008", {{"REQDAT", "20250401"}});            // after the period
    const QStringList all = {"202503100001", "202503100002", "202503100003", "202503100004",
                             "202503100005", "202503100006", "202503100007", "202503100008"};
    // An invoice of another workplace already holds 0001: the numbers of a date are shared by all
    // workplaces, so the issue below gets 0002.
    invoice("20250315", "0001", {{"CUSTCD", "C009"}});

    RIMREQTMT r;
    EXPECT_EQ(r.IssueFromClaims("20250315", "2", kFrom, kTo, "C001", "111-22-33333"), 0);
    EXPECT_EQ(QStringList({r.TAXDAT.text(), r.TAXNUM.text()}), QStringList({"20250315", "0002"}));
    // Only the first three claims get the new link. Claim 6 keeps its older one, which also shows
    // that an existing link is not overwritten.
    EXPECT_EQ(links(all), QStringList({"202503150002", "202503150002", "202503150002", "", "", "202503010001", "",
                                       ""}));
    // The sums of the claims; REQNUM the last in the order of the uninvoiced list
    // (kind, then claim date newest first).
    EXPECT_EQ(stored("20250315", "0002"),
              QStringList({"20250315", "0002", "111-22-33333", "202503100001", "C001", "60000", "60000", "0", "6", "",
                           "0", "", "", "", "", "", "", "", "", "", "1", "1", "202503150002", "", "", "2", ""}));
    // The list of the workplace's invoices of the group finds it.
    RIMREQTMT l;
    ASSERT_EQ(l.ListByDate("20250315", "20250315", "C001", "2"), 1);
    EXPECT_EQ(l.TAXNUM.list(), QStringList({"0002"}));

    // Nothing left to invoice: refused, nothing written.
    EXPECT_THROW(RIMREQTMT().IssueFromClaims("20250315", "2", kFrom, kTo, "C001", "111-22-33333"), db::DbError);
    EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 2);
}

TEST_P(TaxInvoices, AFailedIssueLinksNoClaim)
{
    workplaceClaim("202503100001");
    workplaceClaim("202503100002");
    struct Case {
        const char* name;
        // This step is a function of its own so that its row is written just before the issue it
        // belongs to, not while the list of cases is built.
        std::function<void()> before;
        std::function<void()> issue;
        bool refused;  // a refusal (db::Refusal), not a failure (db::DbError)
    };
    const std::vector<Case> cases = {
        // The invoice cannot be written after the claims were linked.
        {"a business number too wide", [] {},
         [] { RIMREQTMT().IssueFromClaims("20250315", "2", kFrom, kTo, "C001", QString(21, QLatin1Char('1'))); },
         false},
        {"the numbers of the date used up",
         [] {
             invoice("20250316", "9999", {{"CUSTCD", "C009"}});
         },
         [] { RIMREQTMT().IssueFromClaims("20250316", "2", kFrom, kTo, "C001", "111"); }, true},
        {"a write date that is none", [] {},
         [] { RIMREQTMT().IssueFromClaims("202503", "2", kFrom, kTo, "C001", "111"); }, false},
    };
    for (const Case& c : cases) {
        c.before();
        // Taken after the preparation, since the second case stores an invoice of its own.
        const int invoices = count("QVSOCSD", "IMREQTMT");
        if (c.refused)
            EXPECT_THROW(c.issue(), db::Refusal) << c.name;
        else
            EXPECT_THROW(c.issue(), db::DbError) << c.name;
        // Both claims must be without a link again, also in the first case, where they had been
        // linked before the invoice failed. The linking and the invoice have to stand or fall
        // together, or the claims would point to an invoice that is not there.
        EXPECT_EQ(links({"202503100001", "202503100002"}), QStringList({"", ""})) << c.name;
        EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), invoices) << c.name;
    }
}

TEST_P(TaxInvoices, ReissueMakesAReceivedPlusOrMinusInvoiceOnTheClaimsOfTheFirst)
{
    // Reissue takes no date; it writes the new invoice under the current day, which is fixed here.
    today("20250320");
    workplaceClaim("202503100001");
    RIMREQTMT issued;
    issued.IssueFromClaims("20250315", "2", kFrom, kTo, "C001", "111");
    // Takes the first number of that day, so the re-issues get 0002 and 0003.
    invoice("20250320", "0001", {{"CUSTCD", "C009"}});
    for (const QString& amount : {QStringLiteral("-45000"), QStringLiteral("40000")}) {
        RIMREQTMT r;
        EXPECT_EQ(r.Reissue("20250315", "0001", amount), 0);
        const QString taxnum = amount.startsWith('-') ? "0002" : "0003";
        EXPECT_EQ(QStringList({r.TAXDAT.text(), r.TAXNUM.text()}), QStringList({"20250320", taxnum}));
        // The amount goes into REQAMT, TAXAMT and RECAMT alike, and the receipt date and user are
        // filled, so the re-issue counts as received at once. SAVTYP is "2" instead of "1", and
        // TAXNO2 names the first invoice, not the new one.
        EXPECT_EQ(stored("20250320", taxnum),
                  QStringList({"20250320", taxnum, "111", "202503100001", "C001", amount, amount, "0", "3", "", amount,
                               "20250320", "TESTER", "", "", "", "", "", "", "", "1", "2", "202503150001", "", "", "2",
                               ""}));
    }
    RIMREQTMT l;
    // The invoice of C009 on the same day is left out by the workplace filter.
    EXPECT_EQ(l.ListByDate("20250320", "20250320", "C001", "2"), 2);
    // The claims carry the first one's link, so the re-issues are listed with it.
    company("C001", "1", "가회사", "");
    RIMREQUMT c;
    EXPECT_EQ(c.ListTaxInvoices("2", "20250315", "20250320", "C001", ""), 3);

    // The source invoice must exist, and the amount must be a number: a doubled minus and an empty
    // text are both refused before a row is written.
    EXPECT_THROW(RIMREQTMT().Reissue("20250315", "0009", "100"), db::DbError);
    EXPECT_THROW(RIMREQTMT().Reissue("20250315", "0001", "--100"), db::ConversionError);
    EXPECT_THROW(RIMREQTMT().Reissue("20250315", "0001", ""), db::ConversionError);
    // The first invoice, the one of C009 and the two re-issues.
    EXPECT_EQ(count("QVSOCSD", "IMREQTMT"), 4);
}

TEST_P(TaxInvoices, CancellingUnlinksOnlyTheClaimsTheInvoiceWasIssuedFrom)
{
    today("20250320");
    workplaceClaim("202503100001");
    workplaceClaim("202503100002");
    RIMREQTMT().IssueFromClaims("20250315", "2", kFrom, kTo, "C001", "111");
    // The claim is cancelled after it was linked, so it can show that unlinking passes over
    // cancelled claims.
    RIMREQUMT().Cancel("2", "202503100002", "20250316", "U1");  // a cancelled claim keeps its link
    RIMREQTMT minus;
    minus.Reissue("20250315", "0001", "-45000");

    // The minus invoice: cancelled, the claims stay with the first one.
    RIMREQTMT().CancelWithClaimLinks("20250320", "0001", "취소", "20250321", "U2");
    // The minus invoice carries 202503150001 in TAXNO2. Were the claims freed by that column and
    // not by the invoice's own number, cancelling it would empty both links here.
    EXPECT_EQ(links({"202503100001", "202503100002"}), QStringList({"202503150001", "202503150001"}));
    EXPECT_EQ(stored("20250320", "0001").mid(18, 2), QStringList({"20250321", "U2"}));
    EXPECT_EQ(stored("20250320", "0001").value(9), "취소");

    RIMREQTMT().CancelWithClaimLinks("20250315", "0001", "재발행", "20250321", "U2");
    // Claim 1 is freed. Claim 2 is cancelled and keeps the link to the invoice it was once on.
    EXPECT_EQ(links({"202503100001", "202503100002"}), QStringList({"", "202503150001"}));
    EXPECT_EQ(stored("20250315", "0001").mid(18, 2), QStringList({"20250321", "U2"}));
    // Both invoices are now cancelled, so the list finds nothing and answers -1.
    EXPECT_EQ(RIMREQTMT().ListByDate("20250315", "20250320", "", ""), -1);
    // The claim can be invoiced again.
    RIMREQTMT again;
    again.IssueFromClaims("20250322", "2", kFrom, kTo, "C001", "111");
    EXPECT_EQ(links({"202503100001"}), QStringList({"202503220001"}));
}

TEST_P(TaxInvoices, WritersChangeTheirColumnsOnly)
{
    RIMREQTMT().Insert(fullRow("20250315", "0001"));
    RIMREQTMT().Insert(fullRow("20250315", "0002"));
    // Marks both invoices with a known remark and change stamp. The second one is then read as the
    // state that no writer may alter.
    exec("QVSOCSD", "UPDATE IMREQTMT SET MISTXT = 'note', EDTDAT = 'old'");
    const QStringList other = stored("20250315", "0002");
    IMREQTMTRow fresh = fullRow("20250315", "0001");
    // SAUPNO and TAXAMT are changed too, although no receipt writer may store them: if one did,
    // the comparison of the whole row would show it.
    setColumns(fresh, {{"VATAMT", "7"}, {"RECAMT", "8"}, {"RECDAT", "20250401"}, {"RECPID", "R9"}, {"MISUID", ""},
                       {"CLODAT", "20250402"}, {"RECTYP", "5"}, {"SAUPNO", "x"}, {"TAXAMT", "1"}});
    struct Case {
        const char* name;
        std::function<void()> call;
        QStringList changed;  // column=value
        bool stamps;
    };
    // UpdateReceipt and UpdateReceiptWithDate take the same row and differ only in RECDAT, which
    // the first leaves as it was. The last field says whether the writer renews EDTDAT; the
    // outstanding remark and the print stamp do not.
    const std::vector<Case> cases = {
        {"UpdateTaxAmount", [] { RIMREQTMT().UpdateTaxAmount("20250315", "0001", "-5"); }, {"TAXAMT=-5"}, true},
        {"UpdateReceipt", [&] { RIMREQTMT().UpdateReceipt(fresh); },
         {"VATAMT=7", "RECAMT=8", "RECPID=R9", "MISUID=", "CLODAT=20250402", "RECTYP=5"}, true},
        {"UpdateReceiptWithDate", [&] { RIMREQTMT().UpdateReceiptWithDate(fresh); },
         {"VATAMT=7", "RECAMT=8", "RECDAT=20250401", "RECPID=R9", "MISUID=", "CLODAT=20250402", "RECTYP=5"}, true},
        {"UpdateReceiptDate", [] { RIMREQTMT().UpdateReceiptDate("20250315", "0001", ""); }, {"RECDAT="}, true},
        {"Cancel", [] { RIMREQTMT().Cancel("20250315", "0001", "사유", "20250401", "U1"); },
         {"REMARK=사유", "DELDAT=20250401", "DELEID=U1"}, true},
        {"UpdateOutstandingRemark", [] { RIMREQTMT().UpdateOutstandingRemark("20250315", "0001", "미수 사유"); },
         {"MISTXT=미수 사유"}, false},
        // Printed before: the first print's stamp stays.
        {"UpdatePrinted", [] { RIMREQTMT().UpdatePrinted("20250315", "0001", "20250401", "P9", "5"); }, {}, false},
    };
    // Must keep the same order as the select in stored(), because the position of a name here is
    // used as the index into that row.
    const QStringList names = {"TAXDAT", "TAXNUM", "SAUPNO", "REQNUM", "CUSTCD", "REQAMT", "TAXAMT", "VATAMT", "REQCNT",
                               "REMARK", "RECAMT", "RECDAT", "RECPID", "MISUID", "CLODAT", "PRNDAT", "PRNTID", "PRNCNT",
                               "DELDAT", "DELEID", "RECTYP", "SAVTYP", "TAXNO2", "MAGDAT", "MAGAID", "REQGRP", "MISTXT"};
    const QStringList before = stored("20250315", "0001");
    for (const Case& c : cases) {
        // Each writer starts from a new row, so that the change of one case cannot carry over into
        // the next.
        exec("QVSOCSD", "DELETE FROM IMREQTMT WHERE TAXNUM = '0001'");
        RIMREQTMT().Insert(fullRow("20250315", "0001"));
        // Insert leaves the closure date, the closing columns and the remark empty, so they are
        // filled here; otherwise a writer that wrongly emptied them would go unnoticed.
        exec("QVSOCSD", "UPDATE IMREQTMT SET MISTXT = 'note', EDTDAT = 'old', MAGDAT = '20250331', MAGAID = 'C1',"
                        " CLODAT = '20250330' WHERE TAXNUM = '0001'");
        c.call();
        QStringList expected = before;
        // The snapshot was read before these columns were filled, so the four values set by the
        // update above are put in by position.
        expected[14] = "20250330";
        expected[23] = "20250331";
        expected[24] = "C1";
        expected[26] = "note";
        for (const QString& change : c.changed)
            expected[names.indexOf(change.section('=', 0, 0))] = change.section('=', 1);
        EXPECT_EQ(stored("20250315", "0001"), expected) << c.name;
        // Any writer that stamps replaces the text "old" by a time stamp, so isStamp tells the two
        // apart.
        EXPECT_EQ(isStamp(col("SELECT EDTDAT FROM IMREQTMT WHERE TAXNUM = '0001'").value(0)), c.stamps) << c.name;
        EXPECT_EQ(stored("20250315", "0002"), other) << c.name;
    }
    // Not printed yet: the stamp is set.
    exec("QVSOCSD", "UPDATE IMREQTMT SET PRNDAT = NULL, PRNTID = NULL, PRNCNT = NULL WHERE TAXNUM = '0001'");
    // With the print columns null the same call that changed nothing above now writes all three.
    RIMREQTMT().UpdatePrinted("20250315", "0001", "20250401", "P9", "5");
    EXPECT_EQ(stored("20250315", "0001").mid(15, 3), QStringList({"20250401", "P9", "5"}));
    // Reads the outstanding remark of one invoice; a missing invoice gives an empty text, just as
    // an empty remark would.
    EXPECT_EQ(ReadTextIMREQTMT("20250315", "0002"), "note");
    EXPECT_EQ(ReadTextIMREQTMT("20250315", "0009"), "");
}

TEST_P(TaxInvoices, ClosingByModeTouchesOpenOrClosedInvoicesOnly)
{
    struct Case {
        const char* mode;
        QString closedBefore, after;
    };
    // "I" writes only where no closing date is stored and so keeps 20250331. "D" empties the date
    // and is harmless on an open invoice. "X" writes 20250401 in both states.
    const std::vector<Case> cases = {
        {"I", "", "20250401"}, {"I", "20250331", "20250331"}, {"D", "20250331", ""},
        {"D", "", ""},         {"X", "20250331", "20250401"}, {"X", "", "20250401"},
    };
    invoice("20250315", "0001");
    for (const Case& c : cases) {
        exec("QVSOCSD", "UPDATE IMREQTMT SET MAGDAT = :M, MAGAID = NULL", {{"M", db::Value::fromText(c.closedBefore)}});
        const QString magdat = QLatin1String(c.mode) == "D" ? QString() : QStringLiteral("20250401");
        RIMREQTMT().UpdateClosing("20250315", "0001", magdat, magdat.isEmpty() ? "" : "C2", c.mode);
        // A null and an empty closing date both count as open here.
        EXPECT_EQ(col("SELECT MAGDAT FROM IMREQTMT").value(0), c.after) << c.mode << " " << c.closedBefore.toStdString();
    }
}

TEST_P(TaxInvoices, DateListTakesCurrentInvoicesOfTheRangeAndFilters)
{
    invoice("20250314", "0001");
    // Stored before 0001 of the same date, so the expected order shows sorting by date and number,
    // not by insertion.
    invoice("20250315", "0002", {{"CUSTCD", "C002"}});
    invoice("20250315", "0001", {{"REQGRP", "7"}});
    // The only cancelled invoice; it lies inside the range of three cases and must be missing from
    // each.
    invoice("20250316", "0001", {{"DELDAT", "20250317"}});
    invoice("20250317", "0001");
    struct Case {
        const char* name;
        QString from, to, custcd, reqgrp;
        QStringList keys;
    };
    const std::vector<Case> cases = {
        {"every current one", "20250314", "20250317", "", "",
         {"20250314/0001", "20250315/0001", "20250315/0002", "20250317/0001"}},
        {"a workplace", "20250314", "20250317", "C001", "", {"20250314/0001", "20250315/0001", "20250317/0001"}},
        {"a group", "20250314", "20250317", "", "2", {"20250314/0001", "20250315/0002", "20250317/0001"}},
        {"a day", "20250315", "20250316", "", "", {"20250315/0001", "20250315/0002"}},
        {"none", "20250318", "20250319", "", "", {}},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        // An empty list is answered with -1, so the expected count cannot simply be the number of
        // keys.
        EXPECT_EQ(r.ListByDate(c.from, c.to, c.custcd, c.reqgrp), c.keys.isEmpty() ? -1 : int(c.keys.size()))
            << c.name;
        QStringList got;
        for (int i = 0; i < r.TAXDAT.count(); ++i)
            got << r.TAXDAT[i] + "/" + r.TAXNUM[i];
        EXPECT_EQ(got, c.keys) << c.name;
    }
}

TEST_P(TaxInvoices, ExamDatesAreThoseOfTheReceivedVisitsOfTheInvoicesClaims)
{
    workplaceClaim("202503100001", {{"TAXNUM", "202503150001"}});
    workplaceClaim("202503100002", {{"TAXNUM", "202503150001"}, {"DELDAT", "20250316"}});  // counted all the same
    workplaceClaim("202503100003", {{"TAXNUM", "202503150002"}});
    invoice("20250315", "0001");
    invoice("20250315", "0002");
    // Its TAXNO2 names the same claims as invoice 0001, which do have visits. The empty range
    // expected for it therefore shows that a cancelled invoice gives no dates.
    invoice("20250315", "0003", {{"DELDAT", "20250316"}, {"TAXNO2", "202503150001"}});
    visit("P01", {{"ORDDAT", "20250305"}, {"CRQNUM", "202503100001"}});
    visit("P02", {{"ORDDAT", "20250307"}, {"CRQNUM", "202503100002"}, {"STATUS", "B"}});
    // Earlier than the other visits of invoice 0001, so the first date would be 20250301 if a
    // visit of status "A" were counted.
    visit("P03", {{"ORDDAT", "20250301"}, {"CRQNUM", "202503100001"}, {"STATUS", "A"}});
    visit("P04", {{"ORDDAT", "20250302"}, {"CRQNUM", "202503100003"}, {"STATUS", "C"}});
    // Linked through URQNUM and not CRQNUM, so the visit is found for the target "URQ" only. The
    // same invoice gives no dates for "CST", where its one visit has status "C".
    visit("P05", {{"ORDDAT", "20250303"}, {"URQNUM", "202503100003"}});
    struct Case {
        const char* name;
        QString taxnum, target, first, last;
    };
    const std::vector<Case> cases = {
        {"by the workplace stamp", "0001", "CST", "20250305", "20250307"},
        {"only reserved or cancelled visits", "0002", "CST", "", ""},
        {"by the insurer stamp", "0002", "URQ", "20250303", "20250303"},
        {"a cancelled invoice", "0003", "CST", "", ""},
        {"no invoice", "0009", "CST", "", ""},
    };
    for (const Case& c : cases) {
        RIMREQTMT r;
        // One result row comes back in every case, even for an invoice that does not exist; TAXDAT
        // then holds no first date and TAXDT2 no last one.
        EXPECT_EQ(r.ExamDateRange("20250315", c.taxnum, c.target), 1) << c.name;
        EXPECT_EQ(QStringList({r.TAXDAT.list().value(0, "<none>"), r.TAXDT2.list().value(0, "<none>")}),
                  QStringList({c.first, c.last}))
            << c.name;
    }
}

QVS_BOTH_ENGINES(TaxInvoices);
