#pragma once
// Workplace notes: the workplaces listed on the left, one free note per workplace.
#include <QWidget>
#include <memory>

namespace Ui {
class THEL040F1;
}

class THEL040F1 : public QWidget {
    Q_OBJECT
public:
    // The workplace list (AdvStringGrid1); code and type are not shown.
    enum WorkplaceCol { PlaceNumber = 0, PlaceName = 1, PlaceCode = 2, PlaceType = 3, PlaceColumns = 4 };

    explicit THEL040F1(QWidget* parent = nullptr);
    ~THEL040F1() override;

    // Makes the first row of that workplace current (and reads its note); false when none carries it.
    bool FindWorkplace(const QString& CUSTCD);

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();
    void AdvStringGrid1Click();
    void AdvStringGrid1MouseDown();
    void bbt_cstClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::unique_ptr<Ui::THEL040F1> ui;
    bool shown_ = false;
};
