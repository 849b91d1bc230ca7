#include "ui/widgets/NumericEdit.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace qw {

std::optional<int> ParseEditNumber(const QString& text)
{
    if (text.isEmpty())
        return 0;
    std::string digits;
    digits.reserve(static_cast<size_t>(text.size()));
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
        digits.push_back(static_cast<char>(c.unicode()));
    }
    int value = 0;
    const char* end = digits.data() + digits.size();
    auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    if (ec != std::errc() || ptr != end)
        return std::nullopt;
    return value;
}

bool EditTextAcceptable(const QString& text, int upperBound)
{
    const std::optional<int> n = ParseEditNumber(text);
    return n && *n >= 0 && *n <= upperBound;
}

NumericEdit::NumericEdit(QWidget* parent, int upperBound, int maxLength)
    : QLineEdit(parent), upperBound_(upperBound), lastAccepted_(QStringLiteral("0"))
{
    setMaxLength(maxLength);
    setText(lastAccepted_);
    // Connected before any handler, so it runs first: a change that passes the filter
    // is the text to return to from then on.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (EditTextAcceptable(t, upperBound_))
            lastAccepted_ = t;
    });
}

int NumericEdit::Number() const
{
    if (const std::optional<int> n = ParseEditNumber(text()))
        return *n;
    return ParseEditNumber(lastAccepted_).value_or(0);
}

void NumericEdit::SetNumber(int n)
{
    SetNumberText(QString::number(n));
}

void NumericEdit::SetNumberText(const QString& text)
{
    lastAccepted_ = text;
    setText(text);
}

bool NumericEdit::ApplyInputFilter()
{
    const QString t = text();
    if (t == lastAccepted_ || EditTextAcceptable(t, upperBound_))
        return true;
    UndoLastChange();
    return false;
}

void NumericEdit::AcceptText()
{
    lastAccepted_ = text();
}

bool NumericEdit::FilterChange()
{
    const bool accepted = ApplyInputFilter();
    AcceptText();
    return accepted;
}

void NumericEdit::UndoLastChange()
{
    // Keep the caret where it stood before the rejected keystroke or paste.
    const int grown = static_cast<int>(text().size() - lastAccepted_.size());
    const int caret =
        std::clamp(cursorPosition() - grown, 0, static_cast<int>(lastAccepted_.size()));
    setText(lastAccepted_);
    setCursorPosition(caret);
}

} // namespace qw
