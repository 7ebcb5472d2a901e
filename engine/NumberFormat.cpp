#include "engine/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool IsDigitPosition(char c) { return c == '0' || c == '#'; }

struct Layout {
    int decimalPoint = -1;  // index in the pattern; -1 when there is none
    int integerPositions = 0;
    int forcedInteger = 0;  // integer positions always shown: from the first '0' rightwards
    int fractionPositions = 0;
    int forcedFraction = 0;  // fraction positions always shown: up to the last '0'
    int firstInteger = -1;   // pattern indexes of the outer integer positions, for grouping commas
    int lastInteger = -1;
    bool grouping = false;

    bool IsGroupMark(int index) const { return firstInteger < index && index < lastInteger; }
};

Layout ReadLayout(std::string_view pattern) {
    Layout layout;
    const int size = static_cast<int>(pattern.size());
    // The decimal point is the first '.' with a digit position after it.
    int lastDigit = -1;
    for (int i = 0; i < size; ++i)
        if (IsDigitPosition(pattern[i])) lastDigit = i;
    for (int i = 0; i < lastDigit && layout.decimalPoint < 0; ++i)
        if (pattern[i] == '.') layout.decimalPoint = i;

    const int integerEnd = layout.decimalPoint < 0 ? size : layout.decimalPoint;
    for (int i = 0; i < size; ++i) {
        if (!IsDigitPosition(pattern[i])) continue;
        if (i < integerEnd) {
            if (layout.firstInteger < 0) layout.firstInteger = i;
            layout.lastInteger = i;
            ++layout.integerPositions;
        } else {
            ++layout.fractionPositions;
            if (pattern[i] == '0') layout.forcedFraction = layout.fractionPositions;
        }
    }
    // The first integer '0' and every position right of it always show.
    for (int i = integerEnd - 1, counted = 0; i >= 0; --i) {
        if (!IsDigitPosition(pattern[i])) continue;
        ++counted;
        if (pattern[i] == '0') layout.forcedInteger = counted;
    }
    for (int i = layout.firstInteger + 1; i < layout.lastInteger; ++i)
        if (pattern[i] == ',') layout.grouping = true;
    return layout;
}

/// A non-negative number as decimal digits: digits[0].digits[1...] x 10^exponent.
struct Decimal {
    char digits[32];
    int count = 0;  // 0: the number is zero
    int exponent = 0;

    char DigitAt(int power) const {
        int index = exponent - power;
        return index >= 0 && index < count ? digits[index] : '0';
    }
    int IntegerLength() const { return count == 0 || exponent < 0 ? 0 : exponent + 1; }
};

// The shortest digits that read back as the same double, so 1.005 rounds as the 1.005 it was
// written as, not as its binary neighbour 1.00499999...
Decimal ToDecimal(double magnitude) {
    Decimal decimal;
    if (magnitude == 0) return decimal;
    char text[40];
    char* end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific).ptr;
    const char* c = text;
    for (; c < end && *c != 'e'; ++c)
        if (*c != '.') decimal.digits[decimal.count++] = *c;
    if (c < end && *(++c) == '+') ++c;
    std::from_chars(c, end, decimal.exponent);
    return decimal;
}

void RoundToFraction(Decimal& decimal, int fractionDigits) {
    const int keep = decimal.exponent + fractionDigits + 1;  // digits left of the cut
    if (keep >= decimal.count) return;
    const bool up = keep >= 0 && decimal.digits[keep] >= '5';  // half away from zero
    decimal.count = std::max(keep, 0);
    if (!up) return;
    int i = decimal.count - 1;
    while (i >= 0 && decimal.digits[i] == '9') decimal.digits[i--] = '0';
    if (i >= 0) {
        ++decimal.digits[i];
        return;
    }
    decimal.digits[0] = '1';  // 9.99 became 10.0, or nothing left became one unit of the last position
    decimal.count = 1;
    ++decimal.exponent;
}

class Writer {
  public:
    Writer(const Decimal& decimal, const Layout& layout, std::string& out)
        : decimal_(decimal), layout_(layout), out_(out) {
        length_ = std::max(decimal.IntegerLength(), layout.forcedInteger);
        shownFraction_ = layout.fractionPositions;
        while (shownFraction_ > layout.forcedFraction && decimal.DigitAt(-shownFraction_) == '0')
            --shownFraction_;
    }

    bool ShowsNonZero() const {
        if (decimal_.IntegerLength() > 0) return true;
        for (int m = 1; m <= shownFraction_; ++m)
            if (decimal_.DigitAt(-m) != '0') return true;
        return false;
    }
    int length() const { return length_; }

    // The k-th integer position shows its own digit; the first one also takes every digit
    // the pattern has no position for.
    void IntegerPosition(int k) {
        const int last = length_ - layout_.integerPositions + k;
        for (int d = k == 0 ? 0 : last; d <= last; ++d)
            if (d >= 0) IntegerDigit(d);
    }
    void AllIntegerDigits() {
        for (int d = 0; d < length_; ++d) IntegerDigit(d);
    }
    void DecimalPoint() {
        if (shownFraction_ > 0) out_ += '.';
    }
    void FractionPosition(int m) {
        if (m < shownFraction_) out_ += decimal_.DigitAt(-(m + 1));
    }

  private:
    void IntegerDigit(int d) {
        const int power = length_ - 1 - d;
        out_ += decimal_.DigitAt(power);
        if (layout_.grouping && power > 0 && power % 3 == 0) out_ += ',';
    }

    const Decimal& decimal_;
    const Layout& layout_;
    std::string& out_;
    int length_ = 0;
    int shownFraction_ = 0;
};

}  // namespace

std::string FormatNumber(double value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    if (pattern.empty()) pattern = "0";

    const Layout layout = ReadLayout(pattern);
    Decimal decimal = ToDecimal(std::fabs(value));
    RoundToFraction(decimal, layout.fractionPositions);

    std::string out;
    Writer writer(decimal, layout, out);
    out.reserve(pattern.size() + static_cast<size_t>(writer.length() + writer.length() / 3 + 2));
    const bool hasDigitPositions = layout.integerPositions + layout.fractionPositions > 0;
    if (value < 0 && hasDigitPositions && writer.ShowsNonZero()) out += '-';

    int integerIndex = 0;
    int fractionIndex = 0;
    for (int i = 0; i < static_cast<int>(pattern.size()); ++i) {
        const char c = pattern[i];
        const bool inFraction = layout.decimalPoint >= 0 && i > layout.decimalPoint;
        if (i == layout.decimalPoint) {
            if (layout.integerPositions == 0) writer.AllIntegerDigits();
            writer.DecimalPoint();
        } else if (IsDigitPosition(c)) {
            if (inFraction)
                writer.FractionPosition(fractionIndex++);
            else
                writer.IntegerPosition(integerIndex++);
        } else if (!(c == ',' && layout.IsGroupMark(i))) {
            out += c;
        }
    }
    return out;
}

}  // namespace engine
