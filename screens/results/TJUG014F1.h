#pragma once
// The judgement-line dialog: adds or changes one finding line of a visit with its
// agents and follow-up measures, and plans the items of the second examination.
// The opener sets, before exec(), by object name: dtp_seldat, pn_patnum,
// pn_patnme, pn_resno, pn_sex, pn_age, pn_exmsbk, pn_exmtyp, pn_exmknd,
// pn_exmseq, ed_jugcod and pn_jugcod (the opening code when changing); and the
// properties "VisitKey" (PATNUM, EXMDAT, EXMSBK, EXMTYP, EXMKND, EXMSEQ,
// ORDDAT), "STATUS", "CUSTCD", "EXAMYY", "JUGTYP" (the line's class, empty when
// adding) and "Mode" ("I" add, "U" change). It writes the line itself and hands
// nothing back.
#include <QDialog>
#include <QStringList>
#include <memory>
#include "screens/results/JudgementLine.h"

namespace Ui {
class TJUG014F1;
}
class StringGrid;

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

    // Columns of the code lists (agents, aftercare, tags, items); 4 the mark, 5 the code, hidden from 1
    // (from 3 in the planned-item lists).
    enum ListColumn { LsName, LsKind, LsOrddat, LsMark = 4, LsCode = 5, ListColumns };
    // Columns of the finding list; from 3 on hidden.
    enum FindingColumn { FnName, FnJugnme, FnJugtxt, FnCode = 5, FnPkgtyp, FindingColumns };
    // Columns of the kind list.
    enum KindColumn { KdCode, KdName, KindColumns };

    QStringList VisitKey;
    QString STATUS, CUSTCD, EXAMYY, JUGTYP;
    QString Mode = QStringLiteral("I");

public slots:
    void bbt_insertClick();
    void bbt_selectClick();
    void bbt_ExitClick();
    void bbt_jugClick();
    void bbt_Pagup2Click();
    void bbt_Pagdn2Click();
    void bbt_Pagup3Click();
    void bbt_Pagdn3Click();
    void bbt_savednClick();
    void bbt_saveupClick();
    void PageControl1Change();
    void AdvStringGrid1Click();
    void cbx_tagcodChange();
    void AdvStringGrid10DblClick();

public:
    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    jug014::LineKey key() const;
    QString lineCode() const;
    void LoadCodeCombos();
    void LoadAgentGrid(const QString& selector);
    void LoadItemGrid(const QString& tag, const QString& selector);
    void LoadPackageGrid(const QString& selector);
    void SecondRoundState();
    void ClearLineFields();
    void PackageNameOf(const QString& PKGCOD, bool setCode);
    bool CheckCodeAndName();
    void MoveAgents(bool add, const QString& NOXTYP);
    void SortClick(StringGrid* grid, int col);
    void KindPopup();

    std::unique_ptr<Ui::TJUG014F1> ui;
    bool loaded_ = false;
    bool cleaned_ = false;
};
