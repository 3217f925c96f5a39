#pragma once
// The judgement-line dialog: adds or changes one finding line of a visit with its
// agents and follow-up measures. The opener sets, before exec(), by object name:
// dtp_seldat, pn_patnum, pn_patnme, pn_resno, pn_sex, pn_age, pn_exmsbk,
// pn_exmtyp, pn_exmknd, pn_exmseq, ed_jugcod and pn_jugcod (the opening code when
// changing); and the properties "VisitKey" (PATNUM, EXMDAT, EXMSBK, EXMTYP,
// EXMKND, EXMSEQ, ORDDAT), "STATUS", "CUSTCD", "EXAMYY", "JUGTYP" (the line's
// class, empty when adding) and "Mode" ("I" add, "U" change). It writes the line
// itself and hands nothing back.
#include <QDialog>
#include <QStringList>
#include <memory>
#include "screens/results/JudgementLine.h"

namespace Ui {
class TJUG014F1;
}

class TJUG014F1 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QStringList VisitKey MEMBER VisitKey)
    Q_PROPERTY(QString STATUS MEMBER STATUS)
    Q_PROPERTY(QString CUSTCD MEMBER CUSTCD)
    Q_PROPERTY(QString EXAMYY MEMBER EXAMYY)
    Q_PROPERTY(QString JUGTYP MEMBER JUGTYP)
    Q_PROPERTY(QString Mode MEMBER Mode)
public:
    explicit TJUG014F1(QWidget* parent = nullptr);
    ~TJUG014F1() override;

    QStringList VisitKey;
    QString STATUS, CUSTCD, EXAMYY, JUGTYP;
    QString Mode = QStringLiteral("I");

public slots:
    void bbt_insertClick();
    void bbt_selectClick();
    void bbt_ExitClick();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    jug014::LineKey key() const;
    void LoadCodeCombos();
    void LoadAgentGrid(const QString& selector);

    std::unique_ptr<Ui::TJUG014F1> ui;
    bool loaded_ = false;
    bool cleaned_ = false;
};
