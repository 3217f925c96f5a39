#pragma once
// The code dialog of the base-code screen: one code of a group, new (EditMode
// "I", several in a row) or changed (EditMode "U"). The opener sets EditMode,
// the save button's caption and ed_grcode / ed_grname (and ed_dtlcod for a
// change) by object name; the exit button refreshes the opener's code list
// through its TreeView1Click.
#include <QDialog>
#include <memory>

namespace Ui {
class TIMA011F1;
}
class QButtonGroup;

class TIMA011F1 : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString EditMode MEMBER EditMode)
public:
    explicit TIMA011F1(QWidget* parent = nullptr);
    ~TIMA011F1() override;

    QString EditMode = QStringLiteral("I");

    void ClearEntry();

public slots:
    void FormShow();
    void bbt_selectClick();
    void bbt_saveClick();
    void bbt_exitClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    void status(const QString& text);
    void focusEntry(QWidget* edit);

    std::unique_ptr<Ui::TIMA011F1> ui;
    QButtonGroup* usetyp_ = nullptr;
};
