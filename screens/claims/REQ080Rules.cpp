/*
 * Reads one of four tables of corporation claim data, codes the stored values into the text cells
 * of the grid, and names and writes the export. LoadTab runs the tab's query on one RIMTONGMT2,
 * whose fields then hold a list each, indexed by row, and builds each row in the column order that
 * Headings gives for the same tab, so the two must change together. A value that cannot be coded
 * leaves LoadTab as an exception, and the caller gets no partial table. WriteResultsFile takes
 * finished rows as text and does not query again.
 */
#include "screens/claims/REQ080Rules.h"
#include "app/common/ConversionError.h"
#include "app/common/Utilities.h"
#include "platform/text/Cp949.h"
#include "records/claims/RIMTONGMT2.h"
#include "records/master/RIMOCODMT.h"
#include "screens/claims/TransmissionRules.h"

#include <QDir>
#include "platform/core/SafeFile.h"

namespace req080 {

namespace {

// Read once per load and repeated in each row. When the code entry is not found the column stays
// empty; this is not treated as an error.
QString req080CareCode()
{
    RIMOCODMT c;
    return c.SelectByKey(QStringLiteral("HOS"), QStringLiteral("H01")) > 0 ? c.DTLTYP.text() : QString();
}

// Names a row in error messages as "name(resident number)", or by the bare resident number when
// the row has no name.
QString req080RowName(const RIMTONGMT2& r, int i)
{
    const QString name = r.PATNME[i];
    return name.isEmpty() ? r.RESNO[i] : name + QLatin1Char('(') + r.RESNO[i] + QLatin1Char(')');
}

// The age of the resident number on the examination day; a number without a
// birth date names the row.
QString req080Age(const QString& resno, const QString& orddat, const QString& rowName)
{
    try {
        return SexAgeFromResidentNoOn(resno, 1, ExaminationDay(orddat));
    } catch (const ConversionError&) {
        // The conversion knows only the number. Rethrowing here adds the row's name, and the
        // exception then ends the whole load in LoadTab.
        throw trx::BadValue(QStringLiteral("%1: 주민번호 '%2'에 생년월일이 없습니다.").arg(rowName, resno));
    }
}

}  // namespace

// The lists are static, so the returned reference stays valid after the call. Their order is the
// cell order of LoadTab: a caption added here needs a cell at the same place there.
const QStringList& Headings(Tab tab)
{
    static const QStringList workplaces = {
        "순번",         "년도",        "사업자번호",  "검진기관기호", "업종코드",   "산재성립번호", "지방관서코드",
        "지도원코드",   "사업장명(0)", "대표자명",    "우편번호",     "주소",       "전화번호",     "팩스번호",
        "규모구분",     "개시번호",    "설립일자",    "총근로수(남)", "총근로수(여)", "제품코드1",  "제품코드2",
        "제품코드3",    "제품코드4",   "제품코드5",   "국고유무",     "사업장순번"};
    static const QStringList examinees = {
        "순번",       "검진일",       "사업자번호", "검진기관기호",   "주민번호(0)",    "성명",           "성별",
        "나이",       "우편번호",     "주소",       "전화번호",       "최초입사일자",   "건강진단실시년도", "전,후반기",
        "직종코드",   "현작업부서",   "작업공정코드", "1일노출시간",  "현직전입일자",   "과거직력유무",   "자타각증상유무",
        "과거병력유무", "직력",       "근무년수",   "2차검진일",      "수첩소지자구분", "사업장순번"};
    static const QStringList judgements = {"순번",     "검진일",   "사업자번호", "검진기관기호", "주민번호(0)",
                                           "검진주기", "검진종류", "유해물질",   "유해인자",     "1,2차구분",
                                           "소견코드", "판정코드", "조치코드",   "사후관리조치코드", "업무적합성",
                                           "ICD-10코드", "질병분류코드", "사업장순번"};
    static const QStringList results = {"순번",         "검진일",         "사업자번호",   "검진기관기호",
                                        "주민번호(0)",  "1,2차검진구분",  "검사항목코드", "검사자료구분",
                                        "검사결과",     "검사결과분류코드", "검사결과판정", "사업장순번"};
    // Results leaves the switch by break and shares the final return, so that each path returns a
    // list.
    switch (tab) {
    case Tab::Workplaces: return workplaces;
    case Tab::Examinees: return examinees;
    case Tab::Judgements: return judgements;
    case Tab::Results: break;
    }
    return results;
}

// Counts from 0: column 8 is "사업장명(0)" among the workplaces, and column 4 is "주민번호(0)" on the
// other three tabs.
int CountColumn(Tab tab) { return tab == Tab::Workplaces ? 8 : 4; }

// Ends with the open bracket; the count and the closing bracket are still to be added, as in
// "사업장명(" + "12" + ")".
QString CountStem(Tab tab) { return tab == Tab::Workplaces ? QStringLiteral("사업장명(") : QStringLiteral("주민번호("); }

QList<QStringList> LoadTab(Tab tab, const Filters& f)
{
    RIMTONGMT2 r;
    int n = -1;
    switch (tab) {
    case Tab::Workplaces: n = r.SelectCorporationWorkplaces(f.year, f.kind, f.custcd); break;
    case Tab::Examinees: n = r.SelectCorporationExaminees(f.year, f.orddat, f.orddt2, f.kind, f.custcd); break;
    case Tab::Judgements: n = r.SelectCorporationJudgements(f.year, f.orddat, f.orddt2, f.kind, f.custcd); break;
    case Tab::Results: n = r.SelectCorporationResults(f.year, f.orddat, f.orddt2, f.kind, f.custcd); break;
    }
    QList<QStringList> rows;
    // A negative result and an empty one are treated alike, and the institution code is then not
    // read at all.
    if (n <= 0)
        return rows;
    const QString care = req080CareCode();
    for (int i = 0; i < n; ++i) {
        const QString no = QString::number(i + 1);
        const QString workplaceNo = trx::WorkplaceNumber(r.CUSTCD[i]);
        switch (tab) {
        case Tab::Workplaces:
            rows.append({no, f.year, r.SAUPNO[i], care, r.UPJOCD[i], r.SANJCD[i], r.JBGSCD[i], r.JIDOCD[i],
                         r.CUSTNM[i], r.CEONME[i], r.ZIPCOD[i], r.ADDRES[i], r.TELNO1[i], r.FAXSNO[i],
                         trx::SizeClass(r.MANCNT[i], r.WOMCNT[i], r.CUSTNM[i]), r.OPENNO[i], r.STADAT[i],
                         r.MANCNT[i], r.WOMCNT[i], {}, {}, {}, {}, {}, {}, workplaceNo});
            break;
        case Tab::Examinees: {
            const QString rowName = req080RowName(r, i);
            // Computed once because two cells need it: the years themselves and the class that
            // ServiceClass derives from them.
            const QString years = trx::YearsOfService(r.IPSADT[i], r.ORDDAT[i], rowName);
            // A missing second examination is written as eight blanks, the width of a "YYYYMMDD"
            // date, and not as an empty cell.
            const QString second = r.ORDDT2[i].trimmed();
            // The coded cells are two-way choices with a default: sex "M" gives 1 and anything
            // else 2, EXMTYP "A" gives 1 and anything else 2, EXMCOD "0" gives 2 and anything else
            // 1. The {} cells keep columns without data in place, so that the later ones stay
            // under their captions.
            rows.append({no, r.ORDDAT[i], r.SAUPNO[i], care, r.RESNO[i], r.PATNME[i],
                         r.SEXTYP[i] == QLatin1String("M") ? QStringLiteral("1") : QStringLiteral("2"),
                         req080Age(r.RESNO[i], r.ORDDAT[i], rowName), r.ZIPCOD[i], r.ADDRES[i], r.TELNO1[i], r.IPSADT[i],
                         f.year, r.EXMTYP[i] == QLatin1String("A") ? QStringLiteral("1") : QStringLiteral("2"), {},
                         r.DEPTNM[i], {}, {}, r.JNIPDT[i], {},
                         r.EXMCOD[i] == QLatin1String("0") ? QStringLiteral("2") : QStringLiteral("1"), {},
                         trx::ServiceClass(years), years, second.isEmpty() ? QString(8, QLatin1Char(' ')) : second,
                         {}, workplaceNo});
            break;
        }
        case Tab::Judgements:
            rows.append({no, r.ORDDAT[i], r.SAUPNO[i], care, r.RESNO[i], r.EXMLEN[i], r.EXMKND[i], r.INSCOD[i],
                         r.NOXGRP[i], r.EXMSEQ[i], r.INSCD1[i], r.JUGTYP[i], r.INSCD2[i], r.MANCOD[i], r.WOKCOD[i],
                         {}, r.DISCOD[i], workplaceNo});
            break;
        case Tab::Results: {
            // One stored result becomes three cells: result, classification and flag. The row name
            // is passed along for the error message.
            const trx::ResultCells c = trx::CodeResult(r.EXMCOD[i], r.RSLTYP[i], r.RESLT1[i], r.RLTCOD[i],
                                                       r.JUGTYP[i], req080RowName(r, i));
            rows.append({no, r.ORDDAT[i], r.SAUPNO[i], care, r.RESNO[i], r.EXMSEQ[i], r.INSCOD[i], r.RSLTYP[i],
                         c.result, c.classification, c.flag, workplaceNo});
            break;
        }
        }
    }
    return rows;
}

QString SheetTitle(Tab tab, const QString& year, const QString& kindName, const QString& workplaceName)
{
    // Indexed by the value of Tab, so the words must stand in the order of the enum and a new tab
    // needs its entry here.
    static const char* const words[] = {" 사업장마스터", " 인적마스터", " 유해물질별 소견, 조치", " 1,2차 검사항목결과"};
    return year + QStringLiteral("년 ") + kindName + QLatin1Char(' ') + workplaceName +
           QString::fromUtf8(words[int(tab)]);
}

QString WriteResultsFile(const QString& folder, const QString& year, const QString& kindName,
                         const QString& workplaceName, const QList<QStringList>& rows, qvs::FileWriteFailure* failure)
{
    const QString path = QDir(folder).filePath(trx::CsvFileName(year, kindName, workplaceName));
    qvs::FileWriteFailure f;
    if (!qvs::makeFolder(folder, &f)) {
        // The failure came from the folder; it is given the path of the file, which is what the
        // caller wanted written.
        f.path = path;
    } else {
        qvs::SafeFile file(path);
        if (file.open())
            for (const QStringList& row : rows)
                if (!file.writeBytes(cp949::encode(trx::CsvLine(row) + QStringLiteral("\r\n"))))
                    break;
        // failure() is read only after commit(), so that an error in this last step is reported as
        // well as one from opening or writing.
        file.commit();
        f = file.failure();
    }
    if (f.failed() && failure)
        *failure = f;
    return f.failed() ? QString() : path;
}

}  // namespace req080
