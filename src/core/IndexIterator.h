#pragma once

#include <cstddef>
#include <iterator>
#include <utility>

namespace tv {

// A forward iterator over a list that makes each element when it is read
// (list[i] returns a value, not a reference), so range-for and the standard
// algorithms work over lists that keep their elements in a compact form.
template <typename List, typename Index = std::size_t>
class IndexIterator {
public:
    using value_type = decltype(std::declval<const List&>()[Index{}]);
    using reference = value_type;
    using pointer = void;
    using difference_type = std::ptrdiff_t;
    using iterator_category = std::forward_iterator_tag;

    IndexIterator(const List* list, Index i) : list_(list), i_(i) {}
    value_type operator*() const { return (*list_)[i_]; }
    IndexIterator& operator++() {
        ++i_;
        return *this;
    }
    IndexIterator operator++(int) {
        IndexIterator before = *this;
        ++i_;
        return before;
    }
    bool operator==(const IndexIterator&) const = default;

private:
    const List* list_;
    Index i_;
};

}  // namespace tv
