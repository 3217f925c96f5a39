#pragma once
// The batch data conversion without a window: the visit lists of each kind, the
// code rows a run reads once, and one call per visit that converts it in one
// transaction. A visit whose stored amount, rate or result is no number is
// refused with the clerk's message and left as it was; the run goes on.
#include <QHash>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>
#include "platform/core/Refused.h"
#include "records/visit/VisitKey.h"

namespace req090 {

// The kinds in the order of the radio group rg_seltyp.
enum class Kind {
    Closing = 0,            // "마감자료"
    Costs = 1,              // "검진비용"
    WorkplaceAdditions = 2, // "사업장추가"
    ReservationDate = 3,    // "예약일자"
    OrderTypes = 4,         // "검사처방타입"
    RequestDate = 5,        // "의뢰일자"
    HealthCertificate = 6,  // "보건증"
    LungFunction = 7,       // "폐기능결과"
    StudentObesity = 8,     // "학생비만"
};

struct Filter {
    QString from, to;  // ORDDAT range "YYYYMMDD", both included
    QString EXMSBK, EXMTYP, EXMKND, EXMSEQ, CUSTCD, PATNUM, REQNUM;
    QString CUSTYP;  // "Y" for the company-borne visits only (kinds 0 to 3)
};

struct ListedVisit {
    VisitDay day;
    QString STATUS, CUSTCD, CUSTYP, RESNO, PATNME, RCPTYP, PKAGRP, EXAMYY, CSTAMT;
    std::array<QString, 5> CANTP;
};

// The kind's visits, in list order (one indexed statement). The reservation-date
// kind lists second rounds only; the student kind lists nothing unless the filter
// names the student checkup "08".
std::vector<ListedVisit> ListVisits(Kind kind, const Filter& filter);
// The judged visits without an insurer claim of the second conversion.
std::vector<ListedVisit> ListSecondConversion(const Filter& filter);

// What a run reads of the code tables once: the lung-function patterns ("PFT")
// and the obesity classes by height and weight ("BMI").
struct CodeRow {
    QString DTLNME, DTLTYP;
};
struct ObesityClass {
    QString SEXTYP, DTLNME;
    std::optional<double> heightFrom, heightTo, weightFrom, weightTo;
};
struct RunCodes {
    QHash<QString, CodeRow> lungPatterns;
    std::vector<ObesityClass> obesity;  // by row code
};
RunCodes ReadRunCodes(Kind kind);

// The obesity class of the sex, height and weight: the first class whose ranges
// hold both, else "정상".
QString ObesityClassOf(const RunCodes& codes, const QString& SEXTYP, double height, double weight);

struct Outcome {
    enum Result { Converted, Skipped, Refused } result = Converted;
    QString message;      // Refused: why, for the clerk
    QStringList items;    // workplace additions: the contract items marked
};

// Converts one listed visit by the kind, in one transaction.
Outcome ConvertVisit(Kind kind, const ListedVisit& visit, const RunCodes& codes);
// The second cost conversion of one listed visit, in one transaction.
Outcome SecondConvertVisit(const ListedVisit& visit);

// The status-bar line of a converted visit ("12 ==> 3 : 김철수님의 2025-03-10 자료가
// 처리 되었습니다."); an item code goes before the closing text.
QString ProgressText(int count, int n, const ListedVisit& visit, const QString& item = {});
// The question before a run.
QString RunQuestion(const QString& from, const QString& to, const QString& kindName, const QString& roundName,
                    const QString& workplaceName);

// The check before a run of the button "Conver..": the message and the control to
// focus, or nothing when the run may start.
std::optional<qvs::Refused> CheckRun(Kind kind, const Filter& filter, const QString& workplaceName);

}  // namespace req090
