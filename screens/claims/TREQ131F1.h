#pragma once
// Cancer result entry for claims ("REQ131F1"): the modal dialog the cancer claim
// screen opens for one visit, with the cancer classes, the visit's amounts, the
// questionnaire tab (saved with the recomputed claim amounts) and the organ
// tabs of the visit's packages in their claim build, the organ's items with
// their flags, and the visit's health centre.
#include <QDialog>
#include <array>
#include <memory>
#include <vector>
#include "records/visit/VisitKey.h"

namespace Ui {
class TREQ131F1;
}
class QButtonGroup;
namespace canq {
class CancerQuestionnaire;
}
namespace cantab {
class OrganTab;
}

class TREQ131F1 : public QDialog {
    Q_OBJECT
public:
    explicit TREQ131F1(QWidget* parent = nullptr);
    ~TREQ131F1() override;

    // Columns of the result grid; the mark is carried unseen.
    enum ResultColumn { RsNumber, RsName, RsResult, RsRange, RsUnit, RsWord, RsMark = 9, ResultColumns };

public slots:
    void bbt_SelectClick();
    void bbt_updateClick();
    void bbt_heacodClick();
    void bbt_insaveClick();
    void PageControl1Change();
    void AdvStringGrid18Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void takeOpenerTexts();
    void showHeader();
    void loadResultGrid(int organ);
    // The classes as stored: item index + 1, "0" for none.
    std::array<QString, 5> classes() const;
    cantab::OrganTab* organTab(int organ) const;

    std::unique_ptr<Ui::TREQ131F1> ui;
    VisitDay visit_;
    QString EXAMYY_, JUGDAT_, PRNDAT_;
    std::array<QButtonGroup*, 5> classGroups_{};
    canq::CancerQuestionnaire* questionnaire_ = nullptr;
    std::vector<cantab::OrganTab*> organs_;
    bool shown_ = false;
    bool loading_ = false;
};
