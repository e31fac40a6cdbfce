#include "platform/speed_dialog.h"

#include "core/player_texts.h"
#include "platform/qt_services.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace kelvoro {

namespace {
// The dialog is laid out in dialog units: a quarter of the font's average character width
// across, an eighth of its height down, so it keeps its proportions with any font size.
struct DialogUnits {
    explicit DialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseX = metrics.horizontalAdvance(alphabet) / double(alphabet.size());
        baseY = metrics.height();
    }
    int x(int units) const { return qRound(units * baseX / 4); }
    int y(int units) const { return qRound(units * baseY / 8); }
    QRect rect(int left, int top, int width, int height) const
    {
        return {x(left), y(top), x(width), y(height)};
    }

    double baseX;
    double baseY;
};

// A label at its place in the template, widened where its text needs more in this font (a wider
// face than the template's, or a translation), so that no text is cut off.
void placeLabel(QLabel* label, const QRect& place)
{
    label->setGeometry(place.adjusted(0, 0, std::max(0, label->sizeHint().width() - place.width()), 0));
}
} // namespace

SpeedDialog::SpeedDialog(const QString& caption, const QString& text, QWidget* owner) : QDialog(owner)
{
    setWindowTitle(caption);
    const DialogUnits du(font());

    auto* prompt = new QLabel(SpeedDialogTexts::prompt(), this);
    placeLabel(prompt, du.rect(12, 5, 201, 12));

    edit = new QLineEdit(text, this);
    edit->setMaxLength(maxLength);
    edit->setGeometry(du.rect(75, 20, 42, 13));

    auto* unit = new QLabel(SpeedDialogTexts::unit(), this);
    placeLabel(unit, du.rect(125, 22, 51, 9));
    // The template's width, or a widened label's right edge with the template's right margin.
    const int widest = std::max(prompt->geometry().right(), unit->geometry().right()) + 1;
    setFixedSize(std::max(du.x(233), widest + du.x(233 - 12 - 201)), du.y(60));

    auto* ok = new QPushButton(SpeedDialogTexts::ok(), this);
    ok->setGeometry(du.rect(69, 43, 40, 14));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto* cancel = new QPushButton(SpeedDialogTexts::cancel(), this);
    cancel->setGeometry(du.rect(123, 43, 40, 14));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    edit->setFocus();
    edit->selectAll();
}

std::optional<QString> QtDialogs::inputSpeed(const QString& caption, const QString& text)
{
    SpeedDialog dialog(caption, text, owner);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.field()->text();
}

} // namespace kelvoro
