/*
 * Checks a workplace record as typed, then stores or deletes it together with the rows that hang
 * on it. The check rewrites the number texts in place, so it has to run before the save, which
 * takes the row as it stands. A save first settles the workplace's code and then adds the missing
 * contract packages under that code. A delete asks for its refusal again inside its own
 * transaction. Both writes commit as their last database step, so an exception on the way leaves
 * the data as it was.
 */
#include "screens/master/TIMA060F1Rules.h"

#include "platform/core/Today.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "records/claims/RIMREQUMT.h"
#include "records/master/RIMCCODMT.h"
#include "records/master/RIMCITEMT.h"
#include "records/master/RIMCUSTAT.h"
#include "records/master/RIMPAKCDT.h"
#include "records/master/RIMPAKCMT.h"
#include "records/master/RIMPAKGKT.h"
#include "records/master/SystemCodes.h"
#include "records/visit/RIMRESVMT.h"

#include <QDate>

namespace ima060 {

namespace {

// Stamped on each saved row and used as the second key when a workplace is looked up or deleted,
// so an equal code under another type is not touched.
const QString ima060Type = QStringLiteral("1");

// A whole count as typed ("1,200"); false when it is none.
bool ima060Count(QString& text)
{
    // "1,200" becomes "1200", an empty text "0" and "007" becomes "7"; "12.5" and "-3" are
    // refused. The text is replaced only on success, so a refused entry keeps what was typed.
    QString t = text.trimmed().remove(u',');
    if (t.isEmpty())
        t = QStringLiteral("0");
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok || n < 0)
        return false;
    text = QString::number(n);
    return true;
}

bool ima060Date(const QString& digits)
{
    // An empty date passes because both dates are optional. Otherwise it must be a real calendar
    // day: "20240229" passes, "20240230" does not.
    return digits.isEmpty() || QDate::fromString(digits, QStringLiteral("yyyyMMdd")).isValid();
}

}  // namespace

std::optional<qvs::Refused> CheckWorkplace(IMCUSTMTRow& row)
{
    struct Required {
        const QString& value;
        const char* message;
        const char* focus;
        const char* group;  // the code group the value comes from, when it does
    };
    // The order of the entries decides which gap is reported first. The values are references into
    // the row, so nothing is copied, and blanks alone count as missing.
    const Required required[] = {
        {.value = row.CUSTCD, .message = "사업장 코드가 없습니다.", .focus = "ed_custcd", .group = nullptr},
        {.value = row.CUSTNM, .message = "사업장명이 없습니다.", .focus = "ed_custnm", .group = nullptr},
        {.value = row.INDCOD, .message = "산업분류 코드가 없습니다.", .focus = "ed_indcod", .group = "IND"},
        {.value = row.INDNME, .message = "산업분류명이 없습니다.", .focus = "ed_indcod", .group = "IND"},
        {.value = row.UPJOCD, .message = "종목 코드가 없습니다.", .focus = "ed_upjocd", .group = "UPJ"},
        {.value = row.UPJONM, .message = "종목명이 없습니다.", .focus = "ed_upjonm", .group = "UPJ"},
        {.value = row.JBGSCD, .message = "지방관서 코드가 없습니다.", .focus = "ed_jbgscd", .group = "JBG"},
        {.value = row.JBGSNM, .message = "지방관서명이 없습니다.", .focus = "ed_jbgscd", .group = "JBG"},
        {.value = row.JIDOCD, .message = "지도원 코드가 없습니다.", .focus = "ed_jidocd", .group = "JDO"},
        {.value = row.JIDONM, .message = "지도원명이 없습니다.", .focus = "ed_jidocd", .group = "JDO"},
        {.value = row.OPENNO, .message = "개시번호가 없습니다.", .focus = "ed_openno", .group = nullptr},
        {.value = row.MANANO, .message = "관리번호가 없습니다.", .focus = "ed_manano", .group = nullptr},
        {.value = row.SIZTYP, .message = "규모구분이 없습니다.", .focus = "cbx_siztyp", .group = "SIZ"},
    };
    for (const Required& r : required) {
        if (!r.value.trimmed().isEmpty())
            continue;
        const QString message = QString::fromUtf8(r.message);
        // An empty code group is why nothing could be picked: say where it is filled.
        return qvs::Refused(r.group ? WithCodeGroupHint(message, QLatin1String(r.group)) : message,
                            QString::fromLatin1(r.focus));
    }
    if (!ima060Count(row.MANCNT))
        return qvs::Refused(QStringLiteral("남근로수는 숫자로 입력하십시오."), QStringLiteral("nd_mancnt"));
    if (!ima060Count(row.WOMCNT))
        return qvs::Refused(QStringLiteral("여근로수는 숫자로 입력하십시오."), QStringLiteral("nd_womcnt"));
    // Comparing with "0" is enough because ima060Count has already turned an empty text, "0" and
    // "000" into that one form.
    if (row.MANCNT == u"0" && row.WOMCNT == u"0")
        return qvs::Refused(QStringLiteral("남근로수 또는 여근로수가 없습니다."), QStringLiteral("nd_mancnt"));
    row.DISRAT = row.DISRAT.trimmed();
    if (row.DISRAT.isEmpty())
        row.DISRAT = QStringLiteral("0");
    bool rate = false;
    // Only whether the text parses matters here; the row keeps the rate as typed, so "12.5" stays
    // "12.5".
    row.DISRAT.toDouble(&rate);
    if (!rate)
        return qvs::Refused(QStringLiteral("할인율은 숫자로 입력하십시오."), QStringLiteral("ed_disrat"));
    if (!ima060Date(row.STADAT))
        return qvs::Refused(QStringLiteral("설립일자가 올바른 날짜가 아닙니다."), QStringLiteral("me_stadat"));
    if (!ima060Date(row.ENDDAT))
        return qvs::Refused(QStringLiteral("폐업일자가 올바른 날짜가 아닙니다."), QStringLiteral("me_enddat"));
    return std::nullopt;
}

QString ProposedCode() { return NextWorkplaceCode(QStringLiteral("H"), ima060Type); }

SavedWorkplace SaveWorkplace(IMCUSTMTRow row, bool proposed, const QString& year, const QStringList& kinds)
{
    row.CUSTYP = ima060Type;
    // This runs before a code is drawn, so with a proposed code CSTCD2 holds the offered one when
    // the row reaches InsertWithNextCode.
    if (row.CSTCD2.isEmpty())
        row.CSTCD2 = row.CUSTCD;
    SavedWorkplace saved;
    db::TransactionScope tx;
    if (proposed) {
        row.JUGTYP = QStringLiteral("N");
        RIMCUSTMT drawn;
        drawn.InsertWithNextCode(QStringLiteral("H"), row);
        // The packages below are keyed by row.CUSTCD, so the drawn code must replace the offered
        // one before the loop starts.
        row.CUSTCD = drawn.CUSTCD.text();
        saved.inserted = true;
    } else if (RIMCUSTMT().SelectByKey(row.CUSTCD, ima060Type) < 0) {
        row.JUGTYP = QStringLiteral("N");
        RIMCUSTMT().Insert(row);
        saved.inserted = true;
    } else {
        RIMCUSTMT().UpdateKeepingSecondContact(row);
    }

    const QString today = qvs::today().toString(QStringLiteral("yyyyMMdd"));
    for (const QString& kind : kinds) {
        RIMPAKGKT offered;
        const int n = offered.ListWithPackage(year, kind, {}, {}, {}, {}, QStringLiteral("COD"));
        for (int i = 0; i < n; ++i) {
            // A package already held is skipped, not updated, so its stored amounts survive a
            // later save of the workplace.
            if (RIMPAKCMT().SelectByKey(row.CUSTCD, kind, offered.EXMSEQ[i], offered.PKGCOD[i], {}) >= 0)
                continue;
            RIMPAKCMT().Insert({.CUSTCD = row.CUSTCD,
                                .EXMKND = kind,
                                .EXMSEQ = offered.EXMSEQ[i],
                                .PKGCOD = offered.PKGCOD[i],
                                .STADAT = today,
                                .ENDDAT = QStringLiteral("99999999"),
                                .PKGNME = offered.PKGNME[i],
                                .PKGAMT = offered.PKGAMT[i],
                                .CSTAMT = offered.CSTAMT[i],
                                .INSAMT = offered.INSAMT[i],
                                .PKGTYP = offered.PKGTYP[i],
                                .USETYP = QStringLiteral("Y")});
            ++saved.packagesAdded;
        }
    }
    tx.commit();
    saved.code = row.CUSTCD;
    return saved;
}

std::optional<qvs::Refused> DeleteRefusal(const QString& code)
{
    if (RIMRESVMT().SelectAnyOfWorkplace(code) > 0)
        return code + QStringLiteral(" 사업장은 수진 자료가 있어 삭제할 수 없습니다.");
    if (RIMREQUMT().SelectAnyOfWorkplace(code) > 0)
        return code + QStringLiteral(" 사업장은 청구 자료가 있어 삭제할 수 없습니다.");
    return std::nullopt;
}

void DeleteWorkplace(const QString& code)
{
    db::TransactionScope tx;
    // Asked before the first delete and within the same transaction; throwing here leaves the
    // scope without a commit.
    if (const std::optional<qvs::Refused> refused = DeleteRefusal(code))
        throw db::Refusal(*refused);
    RIMCUSTMT().Delete(code, ima060Type);
    // The package tables are given just the workplace code, with the other key parts empty,
    // because the rows of every kind, round and package have to go.
    RIMPAKCMT().Delete(code, {}, {}, {}, {});
    RIMPAKCDT().Delete(code, {}, {}, {}, {});
    RIMCCODMT().DeleteWorkplace(code);
    RIMCITEMT().DeleteWorkplace(code);
    RIMCUSTAT().DeleteWorkplace(code);
    tx.commit();
}

}  // namespace ima060
