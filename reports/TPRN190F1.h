#pragma once
// The radiation-worker sheet screen: the judged visits with the radiation
// package, the current visit's interview, results and judgement corrected and
// written back by an allowed user, and its sheet.
#include "reports/FrameScreen.h"
#include "reports/RadiationSheet.h"

#include <memory>

namespace Ui {
class TPRN190F1;
}

class TPRN190F1 : public reportframe::FrameScreen {
    Q_OBJECT
public:
    explicit TPRN190F1(QWidget* parent = nullptr);
    ~TPRN190F1() override;

public slots:
    void bbt_updateClick();
    void bbt_printClick() override;
    void AdvStringGrid1Click() override;

protected:
    QList<QStringList> ListRows() override;
    void FirstShown() override;

private:
    void ClearResultEdits();
    QList<QLineEdit*> answerEdits() const;
    QList<QLineEdit*> enterOrder() const;
    QHash<QString, QString> editTexts() const;

    std::unique_ptr<Ui::TPRN190F1> ui;
    QList<radsheet::RadRow> visits_;     // the listed visits, row 1 first
    QList<radsheet::RadResult> listed_;  // the current visit's results that are written back
    bool mayUpdate_ = false;
};
