#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

// Rules of the civil-servant certificate, the student notice pages and the
// dormitory sheet: plain functions the screens and their prints share.
namespace schoolsheet {

// ---- Hepatitis B ----

// A hepatitis-B antigen or antibody text, upper-cased: "NEG", "-", "음성" negative;
// "POS", "+", "양성" positive; anything else (empty too) unreadable.
enum class HepClass { Negative, Positive, Unreadable };
HepClass ClassOfHepatitisText(const QString& value);

// The vaccination code of the civil-servant screen: "3" neither antigen nor
// antibody (vaccination needed), "2" immune, "1" carrier, "" any other pair.
QString VaccinationCode(const QString& antigen, const QString& antibody);
// The hepatitis field shown and printed for a code: "비정상" for "1", "정상" for
// "2" and "3", empty for no code.
QString HepatitisCheckText(const QString& code);

// The status of the dormitory sheet: an antibody of digits (dots aside) is a
// titre, negative below 10; otherwise both texts are classed as above.
// "비면역자", "보균자", "면역자", or "항체형성이행기" for any other pair.
QString HepatitisStatus(const QString& antigen, const QString& antibody);

// ---- Result words ----

// Dormitory sheet: "-" "음성", "+" "양성", "±" "약양성"; anything else as it is.
QString SheetWord(const QString& value);
// Student page: "NEG"/"-" "음성(-)", "TRACE"/"±"/"+-"/"+/-" "약양성(±)", "POS"/"+"
// "양성(+)", "1+"/"+1" .. "4+"/"+4" "양성(+1)" .. "양성(+4)" (the words in any
// letter case); anything else as it is.
QString TermText(const QString& value);

// ---- Student page ----

// The obesity class of a body-mass index outside the student kind; empty for a
// text that is no number.
QString ObesityClass(const QString& bmi);
// The relative weight as printed: "비만" appended unless empty or "정상".
QString RelativeWeightText(const QString& result);
// Hearing: "이상" above 25, "정상" for 25 or less and for empty; a text that is no
// number is printed as it is.
QString HearingText(const QString& result);

// The blood-type line after one more item: the ABO item ("B20101") puts its
// result and "형" in front, the Rh item ("B20212") "Rh(-)" or "Rh(+)" behind, "/"
// between. An empty result adds nothing.
inline const QString kAboItem = QStringLiteral("B20101");
inline const QString kRhItem = QStringLiteral("B20212");
QString JoinBloodType(const QString& shown, const QString& exmcod, const QString& result);

// One judgement line of a visit, as the memos read it.
struct JudgementLine {
    QString pkgcod, jugtyp, jugnme, jugtxt;
};
// The overall opinion and the measures at home of the student page.
struct StudentMemos {
    QStringList opinion, home;
};
StudentMemos StudentJudgementMemos(const QList<JudgementLine>& lines);
// The findings memo of the dormitory sheet.
QStringList DormitoryFindings(const QList<JudgementLine>& lines);

// The blocks of the oral page a school level fills: middle and high school
// unless elementary ("1"), high school for "3" only.
struct OralBlocks {
    bool middleAndHigh = false, high = false;
};
OralBlocks OralBlocksOf(const QString& schoolLevel);

// The date of birth "YYYYMMDD": BITDAT, or without one the century by the
// seventh character of the resident number ("3", "4": 2000s) and its first six.
QString BirthDate(const QString& bitdat, const QString& residentNo);

// Pages of the page choice: 0 all three, 1 (school) pages 1 and 2, 2 (personal) page 3.
QList<int> PagesOfChoice(int choice);

// ---- Student health page ----

// One report item of a visit: its code, result type and result (RESLT1, or the
// long text of a "T" item).
struct StudentItem {
    QString exmcod, rsltyp, result;
};
// The result labels of the health page by page-1 name, each with its twin on the
// mailing copy (page 3), in the order of the form.
const QList<QPair<QString, QString>>& StudentHealthTwins();
// Every result label of the health page (by page-1 name): the start values, then
// the items in their order, each looked up in the table of its result type. The
// body-mass index of the student kind "08" is classed by `studentBmiClass`
// (the "PER" rows), of any other kind by ObesityClass.
QHash<QString, QString> StudentHealthLabels(const QList<StudentItem>& items, const QString& exmknd,
                                            const std::function<QString(const QString&)>& studentBmiClass);

// ---- Student oral page ----

// The oral page of one questionnaire row, by label: the circled digits with "●"
// for the chosen answers, the tooth counts and details, the periodontal signs;
// `answers` by column name (QUE211 .. QUE303), the blocks by the school level.
// Without a row (`answers` empty) only the start values.
struct OralPage {
    QHash<QString, QString> labels;
    QStringList otherTeeth;  // qm_val274
};
OralPage OralPageLabels(const QHash<QString, QString>& answers, const QString& schoolLevel);
// The labels of the oral page, in the order of the form.
const QStringList& OralPageLabelNames();

// The grade, class and number of column 8: the "CLA" row's text, a blank,
// CLASS2, "반 ", CLASS3, "번"; empty without the row.
QString ClassText(bool hasRow, const QString& claText, const QString& class2, const QString& class3);

// ---- Civil-servant certificate ----

// Decision RSLTYP: "Y" pass (0), "N" fail (1), anything else deferred (2).
int DecisionIndex(const QString& rsltyp);
QString DecisionCode(int index);
QString DecisionText(const QString& rsltyp);     // "합격", "불합격", "판정보류"
QString VaccinationText(const QString& heptyp);  // "필요" for "Y", else "불필요"

// "2024 년  03 월  05 일" of "YYYYMMDD".
QString CertificateDate(const QString& ymd);
// Characters 1-6, "-", 7-13 of a resident number.
QString ResidentNoFull(const QString& residentNo);

// ---- Dormitory sheet ----

// Characters 1-6, "-", character 7, "****** (" sex "/" age ")".
QString DormitoryResidentNo(const QString& residentNo, const QString& sex, const QString& age);

// A judgement date the notice date can be counted from: empty, or a real date "YYYYMMDD".
bool JudgeDateReadable(const QString& jugdat);

}  // namespace schoolsheet
