// Changes to scripts and XML documents that mostly leave them readable. Changing bytes alone seldom gets past a parser.
#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <string_view>

namespace quorel::test {

class Mutator {
public:
    explicit Mutator(unsigned seed) : m_random(seed) {}

    void mutate(std::string& text);
    // Copies an element, an attribute or a statement of the donor to beside one of its kind.
    void graft(std::string& text, std::string_view donor);

private:
    size_t below(size_t bound) { return m_random() % bound; }
    template <typename Range>
    auto oneOf(const Range& choices)
    {
        return std::begin(choices)[below(std::size(choices))];
    }

    void replaceWord(std::string& text);
    std::string otherNumber(std::string_view number);
    void replaceValue(std::string& text);
    void addSwitch(std::string& text);
    void removePiece(std::string& text);

    std::mt19937 m_random;
};

} // namespace quorel::test
