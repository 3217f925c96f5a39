#pragma once
// The workplace package screen: a workplace's contract packages per checkup
// kind with its own prices, its package groups with their computed price, and
// its extra items per year and kind with the yearly extra amount.
#include <QPair>
#include <QString>
#include <QWidget>
#include <functional>

class QButtonGroup;
class QLineEdit;
class TNumEdit;
class StringGrid;

namespace Ui {
class TIMA070F1;
}

class TIMA070F1 : public QWidget {
    Q_OBJECT
public:
    // The workplace lists (AdvStringGrid1, 5, 10) and the kind lists (AdvStringGrid2, 9, 13);
    // the code is not shown, nor the extra-amount list's plain amount.
    enum CodeListCol { ListNumber = 0, ListName = 1, ListAmount = 2, ListCode = 5, ListAmountValue = 6 };

    // The package groups of a workplace (AdvStringGrid6); the code and the plain amounts are not shown.
    enum GroupCol {
        GroupNumber = 0, GroupName = 1, GroupAmount = 2, GroupCompanyAmount = 3, GroupInsAmount = 4, GroupKey = 5,
        GroupAmountValue = 6, GroupCompanyValue = 7, GroupInsValue = 8
    };

    // The contract packages pair: the shown columns of both sides, the key of a
    // contracted row (Con*) and the master values of a package still to contract (Offer*).
    enum ContractCol {
        ConNumber = 0, ConRound = 1, ConName = 2, ConAmount = 3, ConInsAmount = 4, ConCompanyAmount = 5,
        ConRoundKey = 12, ConCode = 13, ConStart = 14, ConSexType = 16
    };
    enum OfferCol {
        OfferRoundKey = 11, OfferCode = 12, OfferAmountValue = 13, OfferCompanyValue = 14, OfferInsValue = 15,
        OfferSexType = 16
    };

    // The group members pair: shown columns of both sides, then the key of a member
    // (Member*) or of a package not in the group (NonMember*).
    enum MemberCol {
        MemberNumber = 0, MemberKind = 1, MemberRound = 2, MemberName = 3, MemberKindKey = 12, MemberRoundKey = 13,
        MemberCode = 14
    };
    enum NonMemberCol { NonMemberKindKey = 10, NonMemberRoundKey = 11, NonMemberCode = 12 };

    // The extra items pair, both sides.
    enum ExtraCol { ExtraNumber = 0, ExtraName = 1, ExtraAmount = 2, ExtraCode = 5 };

    explicit TIMA070F1(QWidget* parent = nullptr);
    ~TIMA070F1() override;

    // The code search: (search kind, first filter, second filter, text) gives
    // the chosen code and name, empty for none. By default the code search
    // dialog; tests put their own. The pairs' right presses use it too.
    using Lookup = std::function<QPair<QString, QString>(int kind, const QString& code1, const QString& code2,
                                                         const QString& text)>;
    void setLookup(Lookup lookup);

public slots:
    void FormShow();
    void PageControl1Change();
    void bbt_SelectClick();
    void bbt_cstClick();
    void bbt_insertClick();
    void bbt_deleteClick();

    // Contract packages.
    void AdvStringGrid1Click();
    void cbx_grptypChange();
    void bbt_pkgClick();
    void AdvStringGrid3Click();
    void ed_pkgamtExit();
    void ed_pkgamtEnter();
    void ed_insamtExit();
    void ed_insamtEnter();

    // Package groups.
    void AdvStringGrid5Click();
    void AdvStringGrid6Click();
    void bbt_newcodClick();
    void ne_cstamtEnter();
    void ne_insamtEnter();
    void pn_grpviwDblClick();

    // Extra items and yearly amounts.
    void AdvStringGrid10Click();
    void AdvStringGrid13Click();
    void ne_cadamtEnter();
    void bbt_exmcodClick();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void SetupGrids();
    void SetupPairs();
    StringGrid* workplaceGrid() const;
    void SearchWorkplaces();
    void ClearTabLists(int tab);
    void FindWorkplaceRow(StringGrid* grid);
    void LoadKinds();
    void LoadPackages(bool choosableOnly);
    void HideAmountEdits();
    bool CommitAmounts(bool corporation);
    void SaveAmounts();
    void DeletePackage();
    void LoadGroups();
    void LoadContractedKinds();
    void SaveGroup();
    void DeleteGroup();
    void LoadExtraKinds(bool withAmounts);
    bool AmountRefused(const TNumEdit* edit);

    QString year() const;
    QString cell(const StringGrid* g, int col) const;
    QPair<QString, QString> lookup(int kind, const QString& code1, const QString& code2, const QString& text);
    void say(const QString& text);

    Ui::TIMA070F1* ui;
    QButtonGroup* exmtyp_;
    Lookup lookup_;
    int editRow_ = -1;  // the contracted row the amount edits belong to
    bool committing_ = false;
};
