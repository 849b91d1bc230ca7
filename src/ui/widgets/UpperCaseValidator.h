#pragma once
// The validator of the quick-search boxes: every typed or pasted letter becomes a capital,
// as long as the capitals are characters of the program's code page (the box shows what
// it searches for; a capital the names cannot hold, such as that of the micro sign,
// leaves the text as typed).
#include <QValidator>

#include "data/Text.h"

namespace qw {

class UpperCaseValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        const QString upper = input.toUpper();
        if (upper != input && IsAnsiRepresentable(upper))
            input = upper;
        return Acceptable;
    }
};

} // namespace qw
