#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/lifetime.hpp"

namespace engine {

/// Something that fires later, until it is over or its owner has gone.
struct Task {
    explicit Task(const Lifetime& owner) : owner(owner.token()) {}
    bool active() const { return !over && owner.alive(); }

    Lifetime::Token owner;
    bool over = false;
};

/// A handle for ending a listener, timer or tween early. Dropping it ends nothing, and it is safe
/// to use when empty or when the task is long over.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Task> task) : task_(std::move(task)) {}

    bool active() const {
        const auto task = task_.lock();
        return task && task->active();
    }
    void cancel() {
        if (const auto task = task_.lock()) task->over = true;
    }

protected:
    template <class State>
    std::shared_ptr<State> state() const {
        return std::static_pointer_cast<State>(task_.lock());
    }

private:
    std::weak_ptr<Task> task_;
};

/// Tasks in the order they were added, safe to change while it is being walked.
template <class State>
class TaskList {
public:
    std::weak_ptr<Task> add(std::shared_ptr<State> task) {
        // Lists that are seldom walked must not pile up finished tasks.
        if (tasks_.size() == tasks_.capacity()) sweep();
        return tasks_.emplace_back(std::move(task));
    }

    /// Visits the active tasks; those added meanwhile wait for the next walk.
    template <class Visit>
    void forEach(Visit visit) {
        ++walks_;
        for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
            if (tasks_[i]->active()) visit(*tasks_[i]);
        }
        --walks_;
        sweep();
    }

    std::size_t size() const {
        std::size_t count = 0;
        for (const auto& task : tasks_) count += task->active();
        return count;
    }

private:
    void sweep() {
        if (walks_ == 0) std::erase_if(tasks_, [](const auto& task) { return !task->active(); });
    }

    std::vector<std::shared_ptr<State>> tasks_;
    int walks_ = 0;
};

/// The listeners of one kind of event.
template <class Event>
class Signal {
public:
    using Listener = std::function<void(const Event&)>;

    Subscription connect(const Lifetime& owner, Listener listener) {
        return Subscription(slots_.add(std::make_shared<Slot>(Task(owner), std::move(listener))));
    }
    void emit(const Event& event) {
        slots_.forEach([&](Slot& slot) { slot.listener(event); });
    }
    std::size_t size() const { return slots_.size(); }

private:
    struct Slot : Task {
        Slot(Task task, Listener listener) : Task(std::move(task)), listener(std::move(listener)) {}
        Listener listener;
    };

    TaskList<Slot> slots_;
};

}  // namespace engine
