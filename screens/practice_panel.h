// The Statistics window's part on adaptive practice: each key in play with its reaction time and
// confidence, the keys that come next, and the key the player pins as the focus.
#pragma once

#include "core/adaptive_practice.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QPushButton;
class QTableWidget;

namespace kelvoro {

struct PracticeView {
    AdaptivePractice practice;
    int periodMs = 0;             // the speed the confidences are measured against
    std::optional<int> pinned;    // the pinned key's code
};

class PracticePanel : public QWidget {
public:
    // `pin` receives the key chosen as the focus, or nothing when it is unpinned.
    PracticePanel(const PracticeView& view, std::function<void(std::optional<int>)> pin, QWidget* parent = nullptr);

private:
    void fillStates();
    void showPinned();

    std::function<void(std::optional<int>)> pin;
    std::vector<int> codes;       // the table's rows: the keys in play, then those that come next
    std::size_t inPlayCount = 0;
    std::optional<int> pinned;
    QTableWidget* table = nullptr;
    QPushButton* pinButton = nullptr;
    QPushButton* unpinButton = nullptr;
    QLabel* pinnedLabel = nullptr;
};

} // namespace kelvoro
