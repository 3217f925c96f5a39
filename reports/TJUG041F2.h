#pragma once
// The print holder of the second-stage life-transition result notice, opened by
// form name ("JUG041F2") from the judgement screen. Its exec() fills and
// outputs the notice of the visit its properties name and shows nothing of
// its own: PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ, ORDDAT, patnme,
// sextyp, agetyp, examYear, judgeDate, custnm, custcd, doctor, noticeDate
// (QDate), preview; for examination years before 2009 also shownTabs (the
// lifestyle tabs shown) and controls (the tabs' controls by name, as for the
// prescription sheets). Afterwards "error" holds why nothing printed, if so.
#include <QDialog>

class TJUG041F2 : public QDialog {
    Q_OBJECT
public:
    explicit TJUG041F2(QWidget* parent = nullptr);
    int exec() override;
};
