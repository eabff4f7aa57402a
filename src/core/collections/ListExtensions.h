#pragma once
// Queue-style access to vectors, and shuffled copies.
#include <chrono>
#include <cstddef>
#include <iterator>
#include <random>
#include <ranges>
#include <utility>
#include <vector>

#include "core/errors/StandardErrors.h"

class ListExtensions {
  public:
    // Appends item.
    template <class T, class U>
    static void Enqueue(std::vector<T>& list, U&& item) {
        list.push_back(std::forward<U>(item));
    }

    // Removes element 0 and returns it. An empty list raises ArgumentOutOfRangeException.
    template <class T>
    static T Dequeue(std::vector<T>& list) {
        RequireElement(list.size());
        T first = std::move(list.front());
        list.erase(list.begin());
        return first;
    }

    // Element 0. An empty list raises ArgumentOutOfRangeException.
    template <class T>
    static const T& Peek(const std::vector<T>& list) {
        RequireElement(list.size());
        return list.front();
    }

    // A shuffled copy of the sequence, drawn from a new time-seeded generator (not the game's
    // deterministic one): for n from the count down to 2, k is drawn uniformly in [0, n), n is
    // decremented and the elements at n and k are swapped. The source is left as it is.
    template <std::ranges::input_range Range>
    static std::vector<std::ranges::range_value_t<Range>> Shuffle(const Range& source) {
        std::vector<std::ranges::range_value_t<Range>> list(std::ranges::begin(source),
                                                            std::ranges::end(source));
        std::mt19937 random(static_cast<std::mt19937::result_type>(
            std::chrono::system_clock::now().time_since_epoch().count()));
        std::size_t n = list.size();
        while (n > 1) {
            const std::size_t k = std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
            --n;
            std::swap(list[n], list[k]);
        }
        return list;
    }

  private:
    static void RequireElement(std::size_t count) {
        if (count == 0) throw ArgumentOutOfRangeException("index", "The list is empty.");
    }
};
