#pragma once
// The fixed-width records of a general-checkup claim, built without a window
// from what was read: the unit header "1", the first-round result "2", the
// result "3" of a later round and the questionnaire record "4", each 900 bytes
// with "E" at its end. The value rules are plain functions; a present value a
// rule reads as a number but that is none raises cp949::FieldError naming the
// item and the value, as does a value that does not fit its field.
#include <QHash>
#include <QString>
#include <QStringList>

namespace insclaim {

// ---- value rules --------------------------------------------------------------

// A present text as a number; FieldError naming the item otherwise.
double claimNumber(const QString& item, const QString& value);
// A value with one implied decimal in 3 digits ("13.52" 135, "9" 090).
QString oneDecimal(const QString& v);
// The first eyesight value present without its points ("1.0" 10); empty when none.
QString eyesight(const QString& first, const QString& second);
// "정상" "1", "비정상" "2", else a number below 29 "1", from 29 "2"; empty when empty.
QString hearingCode(const QString& item, const QString& v);
// The integer part of a present number, as digits; empty when empty.
QString integerPart(const QString& item, const QString& v);
// The urine protein text as its code; "N" for a text outside the list or empty.
QString urineCode(const QString& v);
// Hepatitis antigen ("NEG", "-", "음성" 1; "POS", "+", "양성" 2; else a number below
// 1.0 "1") and antibody (the same words; a number below 10 "1"); empty when empty.
QString antigenCode(const QString& v);
QString antibodyCode(const QString& v);
// The antibody value as written: "0" and "0.0" as "0.1".
QString antibodyValue(const QString& v);
// Byte 101 from the antigen and antibody codes: "11" 3, "12" 2, "21" 1, else "N".
QString hepatitisClass(const QString& antigen, const QString& antibody);
// Bone density: -1.0 or more "1", above -2.5 "2", -2.5 or less "3"; "N" when empty.
QString boneClass(const QString& v);
// Drinking from QUE051 (days) and QUE052 (glasses): "1" or "2".
QString drinkingCode(const QString& sex, int age, const QString& que051, const QString& que052);
// Activity from the three bytes of QUE061: "1" when empty or from 360.
QString activityCode(const QString& que061);
// Bytes 130 and 131: the answers that depend on the age.
QString ageAnswer(int age, const QString& que081, const QString& que093);
QString ageCount(int age, const QString& que071);
// The seven judgement-type bytes: "1000000" when the visit has no type.
QString judgementTypeFlags(const QStringList& types, const QString& instp1);
// Raises the class "R1" flags (TBAVR1 .. ETCVR1 in the map) by the relation codes
// of the class "C" and "D2" judgements; a code whose flag is "1" changes nothing.
void raiseRelationFlags(QHash<QString, QString>& flags, const QStringList& relationCodes);
// Every "2" of the text as "0".
QString twoAsZero(const QString& s);
// A phone number without "-" and ")": up to 10 bytes as three groups of 4, else
// padded to 12 on the left; the empty number twelve "0".
QString phoneField(const QString& phone);
// "YYYYMMDD" days later; FieldError naming the item for a date that is none.
QString daysAfter(const QString& item, const QString& ymd, int days);
// The second-round glucose and blood-pressure classes: "NN" when empty.
QString glucoseClass(const QString& bolvl2);
QString pressureClass(const QString& pulvl1, const QString& pulvl2);

// ---- records ------------------------------------------------------------------

// What every examinee record starts with and the run's inputs.
struct RecordHead {
    QString businessYear;
    QString resno, insuno;
};

struct UnitHeaderInput {
    QString businessYear, institution, urqnum, claimDate, closingDate;
    QString count, amount;           // of the round group
    QHash<QString, QString> sums;    // CNT101 .. AMT213 of the unit
};
QString unitHeaderRecord(const UnitHeaderInput& in);

// What the first-round record reads of one visit.
struct FirstRoundInput {
    RecordHead head;
    QString sex;
    int age = 0;
    QString orddat, jugdat, exmtyp, instp1;
    QHash<QString, QString> results;  // HEIGHT .. BONVL1, XRAVAL, MEDVL3, MEDVL4 (trimmed)
    QString xrayCode, boneCode;       // DTLTYP of "IXR"/"XRA" and "IXR"/"BON"; empty when missing
    bool xrayFinding = false;
    QString xrayFindingText;
    bool questionnaire = false;
    QHash<QString, QString> answers;  // QUE011 .. QUE093
    QString oy071Text, oy081Text;
    QStringList judgeTypes;
    QHash<QString, QString> flags;    // class B, R1, R2 flags and ETCVL1 .. ETCVL4
    QStringList relationCodes;        // of the class "C" and "D2" judgements, in order
    QStringList d2Codes, d1Codes;
    QString hazardDigit;              // empty when none
    QStringList judgementNames;
    QString liceno, usernm, doctorResno;
};
QString firstRoundRecord(const FirstRoundInput& in);

// One life-transition answer row (answer types "1" to "6").
struct TransitionAnswer {
    bool present = false;
    QString ans110, ans120, ans121, ans122, ans125, ans130, ans150;
    QString freeText;
};
struct SecondRoundInput {
    RecordHead head;
    QString orddat, jugdat, exmtyp;
    QString pulvl1, pulvl2, bolvl2;
    bool transition = false;              // a life-transition visit
    QHash<QString, TransitionAnswer> ans;  // by answer type
    QHash<QString, QString> scores;        // QVALUE by assessment type; a missing row is absent
    QString judgementText, transitionName; // the life-transition judgement, empty without its row
    bool transitionJudgement = false;
    QStringList judgementNames;
    QString liceno, usernm, doctorResno;
};
QString secondRoundRecord(const SecondRoundInput& in);

struct QuestionnaireInput {
    RecordHead head;
    int age = 0;
    QString telno1, telno2, email;
    QHash<QString, QString> answers;  // QUE011 .. QUE095 as stored
};
QString questionnaireRecord(const QuestionnaireInput& in);

// A life-transition visit: bytes 2-3 or 4-5 of its package code are "07".
bool isTransitionPackage(const QString& pkgcod);
// The card number as the records carry it: every "-" removed.
QString cardNumber(const QString& insuno);

}  // namespace insclaim
