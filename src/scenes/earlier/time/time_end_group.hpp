#pragma once

#include <cstdint>

#include "kit/arcade/finish_line.hpp"
#include "scenes/earlier/time/time_pause_panel.hpp"

namespace scenes {

/// What the end screen of a time game starts from.
struct TimeEndFigures {
    /// The record that the game is measured against.
    long long record = 0;
    std::int64_t modeTotal = 0;
    std::int64_t overallTotal = 0;
    /// The goals panel's two labels.
    engine::Size goalsLabel{214.5F, 58.5F};
    engine::Size bestLabel{165, 34.65F};
    /// How far right of its label the record number stands once a new record has replaced it.
    float newRecordGap = 5;
};

/// The end screen of a time game, waiting above the screen until the game ends: its two
/// finish-line bars, the goals panel with the count and the record, the stamps, and the way out.
class TimeEndGroup : public engine::Group {
public:
    TimeEndGroup(engine::Group& parent, const TimeEndFigures& figures);

    /// Replaces the panel's big number, or its record.
    void showCount(long long shown);
    void showRecord(long long record) { placeRecord(record, newRecordGap_); }

    engine::Image& background2;
    engine::Image& background3;
    kit::FinishLineBar& totalGoalsType;
    kit::FinishLineBar& totalGoals;
    engine::Group& goalsBorder;
    engine::Image& goals_text;
    engine::Image& rec_goals_text;
    engine::Ref<kit::NumberImage> goals;
    engine::Ref<kit::NumberImage> rec_goals;
    engine::Image& rec_ok;
    engine::Image& rec_no;
    PanelButton menu;
    PanelButton retry;
    /// Where each stamp lands.
    engine::Vec2 stampPlace;

    static constexpr float kCountScale = 1.3F;
    static constexpr float kRecordScale = 0.7F;

private:
    void placeRecord(long long record, float gap);

    float newRecordGap_;
};

}  // namespace scenes
