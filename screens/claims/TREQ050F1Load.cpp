// The reads and writes of the tax-invoice screen and what its print and
// exports show.
#include "screens/claims/TREQ050F1Rules.h"

#include "app/kit/Codes.h"
#include "app/kit/Institution.h"
#include "platform/core/Format.h"
#include "platform/db/Transaction.h"
#include "platform/core/Today.h"
#include "records/claims/RIMREQTMT.h"
#include "records/claims/RIMREQUMT.h"
#include "records/claims/WorkplaceClaims.h"
#include "records/master/RIMCUSTMT.h"
#include "records/master/RIMMEMOMT.h"
#include "records/master/RIMOCODMT.h"

namespace req050 {

namespace {

// Reads the first n rows of the list that r last loaded, so n must be the result of that same list
// call. An n of zero or less gives an empty list. The group is stamped on each claim as passed in,
// not read from the row; markClaims later takes it from there.
std::vector<InvoiceClaim> claimRows(const RIMREQUMT& r, int n, const QString& group, const req010::KindNames& kinds)
{
    std::vector<InvoiceClaim> rows;
    for (int i = 0; i < n; ++i) {
        InvoiceClaim c;
        c.REQGRP = group;
        c.REQNUM = r.REQNUM[i];
        c.REQDAT = r.REQDAT[i];
        c.PKGCOD = r.PKGCOD[i];
        c.kindText = req010::packageKindText(c.PKGCOD, kinds);
        c.REQCNT = fmt::Whole(r.REQCNT[i]);
        c.REQAMT = fmt::Whole(r.REQAMT[i]);
        c.CSTAMT = fmt::Whole(r.CSTAMT[i]);
        rows.push_back(c);
    }
    return rows;
}

// The joining space stays even when a part is empty: two empty parts give " ", not an empty text.
// A caller that must detect a missing address has to test the parts or trim the result.
QString addressOf(const QString& a1, const QString& a2)
{
    return a1 + u' ' + a2;
}

// A code row that isn't found gives an empty text, so callers can't tell it from a row whose value
// is empty. With text set the value comes from DTLTXT, otherwise from DTLNME.
QString codeValue(const QString& group, const QString& code, bool text = false)
{
    RIMOCODMT c;
    if (c.SelectByKey(group, code) <= 0)
        return {};
    return text ? c.DTLTXT.text() : c.DTLNME.text();
}

}  // namespace

QString selectedGroup(int index)
{
    // The array and the bound of 4 belong together. An index outside 0 to 3, such as the -1 of a
    // selector with no choice, gives an empty text, which reads like entry 0.
    static const char* const groups[] = {"", "2", "8", "7"};
    return index >= 0 && index < 4 ? QLatin1String(groups[index]) : QString();
}

std::vector<InvoiceWorkplace> loadInvoiceWorkplaces(const QString& group, const QString& from, const QString& to,
                                                    const QString& custcd)
{
    RIMREQUMT r;
    const int n = r.ListTaxInvoiceWorkplaces(group, from, to, custcd);
    std::vector<InvoiceWorkplace> rows;
    for (int i = 0; i < n; ++i) {
        InvoiceWorkplace w;
        w.CUSTCD = r.CUSTCD[i];
        w.CUSTNM = r.CUSTNM[i];
        w.SAUPNO = r.SAUPNO[i];
        w.CEONME = r.CEONME[i];
        w.UPJONM = r.UPJONM[i];
        w.UPTENM = r.UPTENM[i];
        w.address = addressOf(r.ADDRS1[i], r.ADDRS2[i]);
        w.CSTCD2 = r.CSTCD2[i];
        // In this list TAXNUM carries a flag instead of an invoice number; a value other than "Y"
        // leaves the workplace counted as not fully invoiced.
        w.allInvoiced = r.TAXNUM[i] == QLatin1String("Y");
        rows.push_back(w);
    }
    return rows;
}

// Works for group "2" alone. The waiting and the selected claims come from the same query and
// differ just in its last argument, "N" or "Y"; the invoices need a further two reads.
WorkplaceClaims loadWorkplaceClaims(const QString& from, const QString& to, const QString& custcd)
{
    const QString group = QStringLiteral("2");
    const req010::KindNames kinds = kit::CodeNames(QStringLiteral("KND"));
    WorkplaceClaims w;
    RIMREQUMT waiting;
    w.waiting = claimRows(waiting, waiting.ListUninvoicedClaims(group, from, to, custcd, QStringLiteral("N")), group,
                          kinds);
    RIMREQUMT selected;
    w.selected = claimRows(selected, selected.ListUninvoicedClaims(group, from, to, custcd, QStringLiteral("Y")),
                           group, kinds);
    RIMREQUMT range;
    range.TaxNumberRange(group, from, to, custcd);
    // An invoice number starts with its eight-character date, as InvoiceRow::number() builds it,
    // so "20240204001" gives "20240204". The invoices are then listed between these dates and not
    // between from and to.
    const QString first = range.TAXNUM.text().left(8), last = range.TAXNO2.text().left(8);
    // With neither end known there is no range to list, and the claims go back with an empty
    // invoice list. One known end is enough to go on.
    if (first.isEmpty() && last.isEmpty())
        return w;
    RIMREQTMT inv;
    const int n = inv.ListByDate(first, last, custcd, group);
    // These rows carry no names, address or contact, since the list is for one workplace. CUSTNM,
    // CSTCD2 and the like stay empty and reissues stays -1, so a row from here holds less than one
    // from loadInvoices.
    for (int i = 0; i < n; ++i) {
        InvoiceRow r;
        r.TAXDAT = inv.TAXDAT[i];
        r.TAXNUM = inv.TAXNUM[i];
        r.CUSTCD = inv.CUSTCD[i];
        r.REQNUM = inv.REQNUM[i];
        r.PRNDAT = inv.PRNDAT[i];
        r.PRNCNT = inv.PRNCNT[i];
        r.RECDAT = inv.RECDAT[i];
        r.TAXNO2 = inv.TAXNO2[i];
        r.SAVTYP = inv.SAVTYP[i];
        r.REQCNT = fmt::Whole(inv.REQCNT[i]);
        r.REQAMT = fmt::Whole(inv.REQAMT[i]);
        r.TAXAMT = fmt::Whole(inv.TAXAMT[i]);
        w.invoices.push_back(r);
    }
    return w;
}

std::vector<InvoiceClaim> loadInvoiceClaims(const QString& link, const QString& mode)
{
    const QString group = QStringLiteral("2");
    RIMREQUMT r;
    // r is passed by reference and n is worked out before claimRows runs its body, so the rows are
    // already loaded when they are read.
    return claimRows(r, r.ListByTaxInvoice(group, link, mode), group, kit::CodeNames(QStringLiteral("KND")));
}

std::vector<InvoiceRow> loadInvoices(const QString& group, const QString& from, const QString& to,
                                     const QString& custcd, bool cancelled)
{
    RIMREQUMT r;
    // The mode "DEL" picks the cancelled invoices and an empty mode the issued ones. Both fill the
    // same fields, and reissues keeps its -1 until someone counts.
    const int n = r.ListTaxInvoices(group, from, to, custcd, cancelled ? QStringLiteral("DEL") : QString());
    std::vector<InvoiceRow> rows;
    for (int i = 0; i < n; ++i) {
        InvoiceRow v;
        v.TAXDAT = r.TAXDAT[i];
        v.TAXNUM = r.TAXNUM[i];
        v.CUSTCD = r.CUSTCD[i];
        v.CUSTNM = r.CUSTNM[i];
        v.SAUPNO = r.SAUPNO[i];
        v.CEONME = r.CEONME[i];
        v.UPJONM = r.UPJONM[i];
        v.UPTENM = r.UPTENM[i];
        v.address = addressOf(r.ADDRS1[i], r.ADDRS2[i]);
        v.CONTA1 = r.CONTA1[i];
        v.ZIPCOD = fmt::PostalCode(r.ZIPCOD[i]);
        v.CSTCD2 = r.CSTCD2[i];
        v.REQNUM = r.REQNUM[i];
        v.REMARK = r.REMARK[i];
        v.PRNDAT = r.PRNDAT[i];
        v.PRNCNT = r.PRNCNT[i];
        v.RECDAT = r.RECDAT[i];
        v.DELDAT = r.DELDAT[i];
        v.DELEID = r.DELEID[i];
        v.TAXNO2 = r.TAXNO2[i];
        v.SAVTYP = r.SAVTYP[i];
        v.REQCNT = fmt::Whole(r.REQCNT[i]);
        v.REQAMT = fmt::Whole(r.REQAMT[i]);
        v.TAXAMT = fmt::Whole(r.TAXAMT[i]);
        rows.push_back(v);
    }
    return rows;
}

int countReissues(const QString& number)
{
    RIMREQTMT r;
    r.CountReissues(number);
    // A text that is empty or not a number becomes 0, which reads as no re-issue.
    return r.REQCNT.text().toInt();
}

std::vector<RIMREQTMT::ListedClaim> listedClaims(const std::vector<InvoiceClaim>& claims)
{
    std::vector<RIMREQTMT::ListedClaim> listed;
    listed.reserve(claims.size());
    // The braces fill ListedClaim by position, with the amount before the count. Both are numbers,
    // so swapping them would still compile and the comparison with the stored claims would go
    // wrong.
    for (const InvoiceClaim& c : claims)
        listed.push_back({c.REQNUM, c.REQAMT, c.REQCNT});
    return listed;
}

void markClaims(const std::vector<InvoiceClaim>& claims, bool selected)
{
    // front() below is undefined on an empty vector. The first claim's group is used for the whole
    // list, so the claims must all belong to one group.
    if (claims.empty())
        return;
    claims::markClaimsForInvoice(claims.front().REQGRP, listedClaims(claims), selected);
}

// Runs the checks that can stop the print first, then gathers the texts. A stopped job carries its
// error and otherwise default values, so test error before using any other field.
PrintJob preparePrint(const PrintRequest& q)
{
    PrintJob job;
    const InvoiceRow& v = q.invoice;
    // Stays unset when the code row is missing, and paymentDeadline then takes its default. A row
    // that exists with an empty DTLTYP is different: the empty text is no number and stops the
    // print unless a deadline was typed.
    std::optional<QString> dayCount;
    RIMOCODMT notice;
    if (notice.SelectByKey(QStringLiteral("NOT"), QStringLiteral("N07")) > 0)
        dayCount = notice.DTLTYP.text();
    const Deadline due = paymentDeadline(q.typedDeadline, qvs::today(), dayCount);
    if (!due.ok()) {
        job.error = due.error;
        return job;
    }
    const auto boxes = digitBoxes(v.TAXAMT);
    // An amount of ten characters stops the print just when the invoice page is wanted. A
    // statement alone has no digit boxes, and value_or below then leaves them empty.
    if (q.invoicePage && !boxes) {
        job.error = kAmountTooLong;
        return job;
    }
    job.LSTDAT = due.ymd;

    RIMCUSTMT customer;
    // The customer printed is the one under CSTCD2, not the invoice's own CUSTCD. When it isn't
    // found, field() turns each of its values into an empty text and the print goes on.
    const bool found = customer.SelectByKey(v.CSTCD2, QStringLiteral("1")) > 0;
    const auto field = [&](const db::Field& f) { return found ? f.text() : QString(); };
    RIMREQTMT range;
    range.ExamDateRange(v.TAXDAT, v.TAXNUM, QStringLiteral("CST"));
    const QString first = range.TAXDAT.count() > 0 ? range.TAXDAT[0] : QString();
    const QString last = range.TAXDT2.count() > 0 ? range.TAXDT2[0] : QString();

    job.firstDate = first;
    job.lastDate = last;
    job.customerName = field(customer.CUSTNM);
    job.customerNumber = field(customer.SAUPNO);
    InvoicePage& p = job.page;
    p.CUSTNM = field(customer.CUSTNM);
    p.SAUPNO = req010::businessNumberText(field(customer.SAUPNO));
    p.CEONME = field(customer.CEONME);
    p.address = addressOf(field(customer.ADDRS1), field(customer.ADDRS2));
    p.UPJONM = field(customer.UPJONM);
    p.UPTENM = field(customer.UPTENM);
    p.CONTA1 = field(customer.CONTA1);
    p.RECNUM = field(customer.RECNUM);
    p.mailZip = fmt::PostalCode(field(customer.ZIPCD2));
    const QString a3 = field(customer.ADDRS3), a4 = field(customer.ADDRS4);
    // The parts are tested before joining because addressOf would return a space for two empty
    // ones. An empty mailAddress makes fillInvoice leave out the whole mailing block.
    p.mailAddress = a3.trimmed().isEmpty() && a4.trimmed().isEmpty() ? QString() : addressOf(a3, a4);
    p.period = req010::periodText(first, last);
    p.writeDate = fmt::Dashed(v.TAXDAT);
    p.amount = fmt::Money(v.TAXAMT);
    p.boxes = boxes.value_or(QStringList());
    // Claims of 500000 billed at 450000 give 50000. An amount corrected upwards gives a negative
    // value, which fillInvoice doesn't print.
    p.reduction = v.REQAMT - v.TAXAMT;
    p.printDate = koreanDate(q.printDate);
    p.deadline = koreanDate(due.ymd) + QStringLiteral("까지");
    p.guidance = ReadTextIMMEMOMT(QStringLiteral("TAX"));
    p.factors = claims::packagesOfInvoiceClaims(v.TAXDAT, v.TAXNUM).join(QStringLiteral(", "));
    p.hosNumber = codeValue(QStringLiteral("HOS"), QStringLiteral("H01"), true);
    p.hosCeo = codeValue(QStringLiteral("HOS"), QStringLiteral("H02"));
    for (const InvoiceClaim& c : q.claims)
        p.claims.push_back({c.kindText, fmt::Money(c.REQCNT), fmt::Money(c.REQAMT)});

    if (q.statement) {
        const req010::KindNames kinds = kit::CodeNames(QStringLiteral("KND"));
        for (const InvoiceClaim& c : q.claims) {
            const auto part = req010::statementRowsIn(c.REQNUM, first, last, v.CUSTCD, kinds);
            // Claims without rows leave the count alone: parts of 3, 0 and 2 rows end with 2, not
            // 0 and not the sum of 5.
            if (!part.empty())
                job.lastClaimCount = int(part.size());
            job.rows.insert(job.rows.end(), part.begin(), part.end());
        }
        for (const req010::StatementRow& r : job.rows)
            job.total += r.amountValue;
        const QString phone = field(customer.TELNO1).trimmed();
        const QString number = req010::businessNumberText(field(customer.SAUPNO));
        job.header.institution = kit::CentreLine(kit::InstitutionName());
        job.header.period = p.period;
        // The name in front is the invoice's own workplace; the number, the phone and the name at
        // the end are those of the CSTCD2 customer. Without a phone the ☎ part drops out and the
        // two names are joined by " - ".
        job.header.billedParty = phone.isEmpty()
                                     ? v.CUSTNM + u'(' + number + QStringLiteral(") - ") + p.CUSTNM
                                     : v.CUSTNM + u'(' + number + QStringLiteral(")  ☎. ") + phone +
                                           QStringLiteral(" - ") + p.CUSTNM;
        job.header.total = fmt::Money(job.total);
    }
    return job;
}

QList<billing::Cell> statementSheet(const QString& custnm, const QString& saupno, const QString& from,
                                    const QString& to, const std::vector<req010::StatementRow>& rows,
                                    int lastClaimCount)
{
    QList<billing::Cell> cells = {
        {1, 2, QStringLiteral("검진내역서")},
        {2, 1, custnm + u'(' + req010::businessNumberText(saupno) + u')'},
        {3, 1, QStringLiteral("실시기간: ") + fmt::Dashed(from) + u'~' + fmt::Dashed(to)},
    };
    // The order of these headings must match the order of texts in the row loop below, as both are
    // placed by their index.
    const QStringList heading = {"검진일자", "주민등록번호", "수진자명", "검진종류",
                                 QStringLiteral("유해인자(%1)").arg(lastClaimCount), "사업장금액"};
    for (int c = 0; c < heading.size(); ++c)
        cells.append({5, c + 1, heading[c]});
    qint64 total = 0;
    int row = 6;
    for (const req010::StatementRow& r : rows) {
        const QStringList texts = {r.examDate, r.residentNumber, r.name, r.kindText, r.factors, r.amount};
        for (int c = 0; c < texts.size(); ++c)
            cells.append({row, c + 1, texts[c]});
        total += r.amountValue;
        ++row;
    }
    // row now points just past the data: three rows fill 6 to 8 and the total goes to 9. Without
    // rows there is no total line.
    if (!rows.empty()) {
        cells.append({row, 5, QStringLiteral("합계")});
        cells.append({row, 6, fmt::Money(total)});
    }
    return cells;
}

QList<billing::Cell> listSheet(const QString& title, const QList<QStringList>& rows)
{
    QList<billing::Cell> cells = {{1, 4, title}};
    // Grid row 0, the heading, lands in sheet row 4 and the first data row in 5. Rows may differ
    // in length; each writes just the cells it has.
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            cells.append({r + 4, c + 1, rows[r][c]});
    return cells;
}

}  // namespace req050
