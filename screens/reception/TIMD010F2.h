#pragma once
// The print holder of the reception forms: a modal choice of the forms, ticked
// as they suit the visit; "인쇄" prints the ticked ones in a fixed order on the
// default printer (the administrator account previews them instead) and closes.
// Its fields are public: the desk and the bulk reservation fill them (or set
// the "printData" property) before showing it.
#include <QDialog>
#include <memory>
#include "screens/reception/ReceptionPrint.h"

namespace Ui {
class TIMD010F2;
}
class QCheckBox;

class TIMD010F2 : public QDialog {
    Q_OBJECT
public:
    explicit TIMD010F2(QWidget* parent = nullptr);
    ~TIMD010F2() override;

    // The visit printed and everything its forms show.
    rprint::PrintData data;

    // Takes the data and ticks the forms that suit the visit.
    void setData(const rprint::PrintData& d);
    // Ticks the forms that suit `data` (every other one unticked).
    void PresetChecks();
    QCheckBox* checkBox(const QString& name) const;

public slots:
    void bbt_printClick();

protected:
    bool event(QEvent* e) override;

private:
    std::unique_ptr<Ui::TIMD010F2> ui;
};
