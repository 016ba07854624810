#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace online {

/// Sorts by `before`. Not stable, on purpose: players see ties in just the order this leaves.
template <class Item, class Before>
void exchangeSort(std::vector<Item>& items, Before before) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            if (before(items[j], items[i])) std::swap(items[i], items[j]);
        }
    }
}

}  // namespace online
