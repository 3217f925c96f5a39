/*
 * Collects the stomach page's texts for one visit into a StomachNotice. The stomach row is read
 * first and steers the rest: its dates choose the examination whose findings and sites are listed,
 * its codes are turned into names through stomachCodeName, and its doctor is a candidate for the
 * notice's doctor. Tissue, judgement and doctor are filled independently of the examination, so
 * they can be present without one.
 */
#include "reports/StomachNotice.h"

#include "records/exam/RIMCANGMT.h"
#include "records/master/RIMOCODMT.h"
#include "reports/CancerReportRules.h"

namespace cancerreport {

// The order and length of these three lists also shape the boxes in StomachSheet.cpp, where flag
// position n belongs to entry n and one direct-entry box follows the last. Changing an entry's
// place moves its box too.
const QStringList kStomachFindingDetails = {"식도/위 정맥류", "식도염", "식도 점막하종양", "식도암",
                                            "십이지장궤양", "십이지장악성종양", "십이지장점막하종양"};
const QStringList kStomachCancerTypes = {"관상샘암종(고분화, 중분화, 저분화)", "유두상샘암종", "반지세포암종",
                                         "위림프종(저도, 고도)", "점액(샘)암종", "샘편평상피암종", "편평상피암종",
                                         "소세포암종", "미분화암종", "신경내분비종양"};
const QStringList kStomachOtherTissue = {"위의 비상피성종양", "식도염", "식도 암종", "식도 점막하종양",
                                         "십이지장궤양", "십이지장 암종", "십이지장 점막하종양"};

namespace {

// DTLNME of a code; found false without its row.
QString stomachCodeName(const QString& group, const QString& code, bool* found = nullptr)
{
    RIMOCODMT c;
    const bool ok = !code.isEmpty() && c.SelectByKey(group, code) > 0;
    if (found)
        *found = ok;
    return ok ? c.DTLNME.text() : QString();
}

}  // namespace

StomachNotice ReadStomachNotice(const VisitDay& day, const QString& fixedDoctor)
{
    StomachNotice n;
    RIMCANGMT row;
    // Without a row the notice stays empty, including the doctor, even when `fixedDoctor` is
    // given.
    if (row.SelectByKey(day) <= 0)
        return n;
    n.found = true;

    // One examination: the series before the gastroscopy.
    QString type, flags, freeText, date;
    // When both dates are filled, only the series is shown and the gastroscopy's findings are not
    // read.
    if (!row.CANDT1.text().trimmed().isEmpty()) {
        n.examName = QStringLiteral("위조영촬영술");
        type = QStringLiteral("1"), flags = row.CANE11, freeText = row.CANE12, date = row.CANDT1.text().trimmed();
    } else if (!row.CANDT2.text().trimmed().isEmpty()) {
        n.examName = QStringLiteral("위내시경");
        type = QStringLiteral("2"), flags = row.CANE21, freeText = row.CANE22, date = row.CANDT2.text().trimmed();
    }
    if (!type.isEmpty()) {
        n.examYear = date.left(4);
        // Cut by position from YYYYMMDD: "20250310" gives "03월 10일)", the closing parenthesis
        // being part of the value.
        n.examMonthDay = date.mid(4, 2) + QStringLiteral("월 ") + date.mid(6, 2) + QStringLiteral("일)");
        RIMCANGNT findings;
        const int count = findings.ListFindings(day, type);
        for (int i = 0; i < count; ++i) {
            const QString code = findings.JUGCOD[i];
            // Only "C99" carries flags and free text; an empty detail leaves the name without
            // parentheses.
            const QString detail =
                code == u"C99" ? FlagText(flags, kStomachFindingDetails, freeText) : QString();
            n.findings << (detail.isEmpty() ? findings.JUGNME[i] : findings.JUGNME[i] + QStringLiteral(" (") + detail + u')');
            RIMCANGOT sites;
            QStringList names;
            for (int s = 0, m = sites.ListLesionsOfFinding(day,
                                                           type, code);
                 s < m; ++s)
                names << sites.LESNME[s];
            // A finding without a site line adds one entry instead of two, so an index into
            // n.findings is not a finding's number.
            if (const QString line = SiteLine(names); !line.isEmpty())
                n.findings << line;
        }
    }

    const QString tistyp = row.TISTYP.text().trimmed();
    if (!tistyp.isEmpty()) {
        bool classFound = false, subFound = false;
        QString text = stomachCodeName(QStringLiteral("GC3"), tistyp, &classFound);
        const QString sub = stomachCodeName(QStringLiteral("GC4"), row.TISTP2.text().trimmed(), &subFound);
        if (subFound)
            text = text.isEmpty() ? sub : text + u'(' + sub + u')';
        // Depends on the code rows being found, not on their names being filled.
        n.tissueShown = classFound || subFound;
        if (n.tissueShown)
            n.tissue << text;
        const QString detail = tistyp == u"C07"   ? FlagText(row.TISCA1, kStomachCancerTypes, row.TISCA2)
                               : tistyp == u"C99" ? FlagText(row.TISET1, kStomachOtherTissue, row.TISET2)
                                                  : QString();
        // Added even when empty, so a shown class text is always followed by one detail entry.
        n.tissue << detail;
    }

    const QString jugtyp = row.JUGTYP.text().trimmed();
    if (!jugtyp.isEmpty()) {
        n.judgement = jugtyp == u"C99" ? row.JUGETC.text() : stomachCodeName(QStringLiteral("GCJ"), jugtyp);
        // Read only when a judgement code is present, unlike in ReadStomachSheet.
        n.recommendation = ReadTextIMCANGMT(day);
    }

    n.doctorCode = DoctorCode(fixedDoctor, row.JUGDOT);
    if (!n.doctorCode.isEmpty()) {
        RIMOCODMT d;
        // The code stays in the notice when it has no "CDT" row; name and licence are then empty.
        if (d.SelectByKey(QStringLiteral("CDT"), n.doctorCode) > 0) {
            n.doctorName = d.DTLNME;
            n.doctorLicence = d.DTLTXT;
        }
    }
    return n;
}

}  // namespace cancerreport
