// The User Defined Speed dialog: one edit field for the delay between two targets.
#pragma once

#include <QDialog>

class QLineEdit;

namespace kelvoro {

class SpeedDialog : public QDialog {
public:
    SpeedDialog(const QString& caption, const QString& text, QWidget* owner);

    QLineEdit* field() const { return edit; }

    static constexpr int maxLength = 29;

private:
    QLineEdit* edit;
};

} // namespace kelvoro
