#pragma once
// The validator of the quick-search boxes: every typed or pasted letter becomes a capital.
#include <QValidator>

namespace qw {

class UpperCaseValidator : public QValidator {
  public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

} // namespace qw
