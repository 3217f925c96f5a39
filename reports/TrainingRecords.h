#pragma once
// The resident training guidance records: their list with the counts of each
// record's checkup period, the checks and writes of the entry panel, the
// workplace lines, and the printed record TPRN120F2.
#include "platform/core/Refused.h"
#include "reports/ResultReportPrint.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace report {
class Form;
struct Document;
struct OutputResult;
}  // namespace report

namespace training {

// The training body named at the foot of the printed record, configured per installation.
inline constexpr const char* kTrainingBodySetting = "Institution/TrainingBody";

// Columns of the list: shown up to TrainSpecialist, the mark, the record, the counts, the workplace.
enum TrainColumn {
    TrainNumber = 0, TrainResident = 1, TrainDate = 2, TrainWorkplace = 3, TrainPeriod = 4, TrainExaminees = 5,
    TrainSpecialist = 6, TrainShown = 7, TrainMark = 9,
    TrainCustcd = 10, TrainOrddat = 11, TrainResino = 12,
    TrainWoknme = 13, TrainComtxt = 14, TrainRemak2 = 15, TrainRemak3 = 16, TrainDistxt = 17, TrainWoktxt = 18,
    TrainRemark = 19, TrainDistx2 = 20, TrainComtx2 = 21,
    TrainDoctor = 22, TrainExedat = 23, TrainExedt2 = 24,
    TrainCountAll = 25, TrainCountSpecial = 26, TrainCountGeneral = 27, TrainJudgedFrom = 28, TrainJudgedTo = 29,
    TrainC1 = 30, TrainD1 = 31, TrainC2 = 32, TrainD2 = 33,
    TrainMancnt = 34, TrainWomcnt = 35, TrainAddrs1 = 36, TrainAddrs2 = 37, TrainTelno1 = 38, TrainUpjonm = 39,
    TrainProdut = 40, TrainColumns = 41
};

// The visits of a workplace's checkup period and their judgement classes.
struct PeriodCounts {
    QString examinees = QStringLiteral("0"), special = QStringLiteral("0"), general = QStringLiteral("0");
    QString judgedFrom, judgedTo;  // "YYYYMMDD"
    QString c1 = QStringLiteral("0"), d1 = QStringLiteral("0"), c2 = QStringLiteral("0"), d2 = QStringLiteral("0");
};
PeriodCounts CountPeriod(const QString& custcd, const QString& from, const QString& to);

// The workers of a workplace with thousands separators: men and women, a count
// that is no whole number taken as 0; with none, this year's examinees.
QString WorkerCount(const QString& custcd, const QString& mancnt, const QString& womcnt);

// The records of the guidance dates from..to, of one workplace when given; the
// doctor names read once, each record's counts over its checkup period.
QList<QStringList> ListTrainingRecords(const QDate& from, const QDate& to, const QString& custcd);

// A workplace as the entry panel shows it.
struct Workplace {
    bool found = false;
    QString name, workers, phone, address;
};
Workplace ReadWorkplace(const QString& custcd);

// The entry panel: the key, the texts and the two doctors.
struct Entry {
    QString CUSTCD, workplaceName, ORDDAT, RESINO;
    QString WOKNME, COMTXT, EXEDAT, EXEDT2, REMAK2, REMAK3, DISTXT, WOKTXT, REMARK, DISTX2, COMTX2, DOCTOR;
};
// The refusal of an entry before anything is written, with the edit to go back
// to (its object name); none when it may be saved.
std::optional<qvs::Refused> CheckEntry(const Entry& e);
enum class Saved { Inserted, Updated };
// Inserts the record, or rewrites it when its key exists.
Saved SaveTraining(const Entry& e);
void DeleteTraining(const QString& custcd, const QString& orddat, const QString& resino);

// "YYYY-MM-DD ~ YYYY-MM-DD" of two "YYYYMMDD" dates.
QString PeriodText(const QString& from, const QString& to);

std::unique_ptr<report::Form> MakeTrainingForm();
// Fills the page from a list row; `hazards` the first four hazard groups' names.
void FillTrainingRecord(report::Form& f, const QStringList& row, const QStringList& hazards);
// The names of the first four distinct hazard groups of the workplace's visits in the period.
QStringList HazardGroups(const QString& custcd, const QString& from, const QString& to);

using Send = std::function<report::OutputResult(const report::Document&, const QStringList& row)>;
// The rows in their order; nothing is stored. A failed output ends the run.
resultreport::RunResult PrintTrainingRecords(const QList<QPair<int, QStringList>>& rows, const Send& send);

}  // namespace training
