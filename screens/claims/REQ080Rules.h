#pragma once
// The older corporation data tables of a checkup year without a window: the four
// tabs' rows read and coded (size class, sex, half year, symptoms, years of
// service and their class, the corporation's result codes), the export titles and
// the item-result file. A stored value that must be a number or date and is none
// stops the load with trx::BadValue naming the row; nothing is half filled.
#include <QList>
#include <QString>
#include <QStringList>

namespace qvs {
struct FileWriteFailure;
}

namespace req080 {

enum class Tab { Workplaces, Examinees, Judgements, Results };

struct Filters {
    QString year;            // "YYYY"
    QString kind;            // checkup kind code, "" for all
    QString custcd;          // workplace code, "" for all
    QString orddat, orddt2;  // the period, "YYYYMMDD" (not read by the workplace tab)
};

// Captions of a tab's columns; the counted one holds "(0)".
const QStringList& Headings(Tab tab);
// The counted column (workplace name, resident number) and its caption stem.
int CountColumn(Tab tab);
QString CountStem(Tab tab);

// The tab's rows, every cell as the grid shows it, the running number first.
// Empty when the query finds nothing.
QList<QStringList> LoadTab(Tab tab, const Filters& filters);

// year + "년 " + kind + " " + workplace + the tab's word (" 사업장마스터",
// " 인적마스터", " 유해물질별 소견, 조치", " 1,2차 검사항목결과").
QString SheetTitle(Tab tab, const QString& year, const QString& kindName, const QString& workplaceName);

// The item-result file of the grid's rows (the header row first), in code page
// 949 with CR LF lines, in `folder` under trx::CsvFileName; the path, or empty
// when it could not be written (nothing left behind then, an older file as it
// was; why in *failure when given).
QString WriteResultsFile(const QString& folder, const QString& year, const QString& kindName,
                         const QString& workplaceName, const QList<QStringList>& rows,
                         qvs::FileWriteFailure* failure = nullptr);

}  // namespace req080
