#pragma once
// Guidance texts: the fixed wording that printed forms take over, one text per code.
#include <QWidget>
#include <memory>

namespace Ui {
class THEL021F1;
}
class QButtonGroup;
class QPlainTextEdit;

class THEL021F1 : public QWidget {
    Q_OBJECT
public:
    explicit THEL021F1(QWidget* parent = nullptr);
    ~THEL021F1() override;

public slots:
    void bbt_SelectClick();
    void bbt_insertClick();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QList<std::pair<QPlainTextEdit*, QString>> memos() const;

    std::unique_ptr<Ui::THEL021F1> ui;
    QButtonGroup* cantyp_ = nullptr;
    bool shown_ = false;
};
