/*
 * Plays the part of an ad SDK with a queue of timed events. Requests change state at once and post
 * their answer as a closure; beginFrame advances the frame number and the clock, fires the
 * closures that have come due, then counts the card down or closes it. Closing is the one path
 * that calls the game without going through the queue. The closures capture the service itself,
 * and look the callbacks up only when they fire, so callbacks replaced in the meantime are the
 * ones called.
 */
#include "platform/ads/ad_service.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

#include "platform/runtime/log.hpp"

namespace platform::ads {
namespace {

// Zero, negative and NaN lengths all give 0, so the clock never runs backwards; 0.5 s becomes
// 500000. Whole microseconds keep the sums exact.
int64_t toMicros(float seconds) {
  return seconds > 0.0f ? static_cast<int64_t>(std::llround(static_cast<double>(seconds) * 1e6)) : 0;
}

// Callbacks are optional: an unset one is simply not called.
template <class F, class... Args>
void call(const F& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

AdService::AdService(AdServiceDef def) : def_(def) {}

void AdService::initialize(std::string sdkKey, Consent consent, std::function<void()> onInitialised) {
  if (initialising_ || initialised_) {
    log::info(settings::kLogAlreadyInitialised);
    return;
  }
  log::info(settings::kLogInitialising);
  if (sdkKey.empty()) log::warning(settings::kLogEmptyKey);
  initialising_ = true;
  sdkKey_ = std::move(sdkKey);
  consent_ = consent;
  // Between this call and the event only initialising_ is set, so a load made in that time is
  // still answered with a failure.
  post(def_.initialiseSeconds, [this, onInitialised = std::move(onInitialised)] {
    initialising_ = false;
    initialised_ = true;
    call(onInitialised);
  });
}

void AdService::load(AdKind kind, const std::string& unit) {
  auto fail = [this, kind, unit](std::string_view why, float delay) {
    post(delay, [this, kind, unit, error = std::string(why)] { call(callbacks(kind).onLoadFailed, unit, error); });
  };
  if (unit.empty()) return fail(settings::kErrorNoUnit, 0.0f);
  if (!initialised_) return fail(settings::kErrorNotInitialised, 0.0f);

  // A unit seen for the first time is inserted here as Empty, the enum's zero value, and goes on
  // to load.
  UnitState& state = units_[{kind, unit}];
  if (state == UnitState::Loading) return;  // the load in flight answers for both
  if (state == UnitState::Ready) {
    post(0.0f, [this, kind, unit] { call(callbacks(kind).onLoaded, unit); });
    return;
  }
  state = UnitState::Loading;
  post(def_.loadSeconds, [this, kind, unit] {
    UnitState& s = units_[{kind, unit}];
    // Read when the answer is due, so setFailLoads also decides loads already in flight.
    if (def_.failLoads) {
      s = UnitState::Empty;
      call(callbacks(kind).onLoadFailed, unit, std::string(settings::kErrorNoFill));
    } else {
      s = UnitState::Ready;
      call(callbacks(kind).onLoaded, unit);
    }
  });
}

bool AdService::isReady(AdKind kind, const std::string& unit) const {
  auto it = units_.find({kind, unit});
  return it != units_.end() && it->second == UnitState::Ready;
}

void AdService::show(AdKind kind, const std::string& unit) {
  auto fail = [this, kind, unit](std::string_view why) {
    post(0.0f, [this, kind, unit, error = std::string(why)] { call(callbacks(kind).onDisplayFailed, unit, error); });
  };
  // The card exists from the show call on, so a second show in the same frame is refused before
  // the first is displayed.
  if (card_) return fail(settings::kErrorAlreadyShowing);
  if (!isReady(kind, unit)) return fail(initialised_ ? settings::kErrorNotReady : settings::kErrorNotInitialised);

  units_[{kind, unit}] = UnitState::Empty;  // an ad shows once; the game loads the next
  card_ = AdCard{kind, unit, def_.cardSeconds, personalisedAds()};
  cardDisplayed_ = false;
  closeRequested_ = false;
  closeFails_ = false;
  post(0.0f, [this, kind, unit] {
    cardDisplayed_ = true;
    // The card's time runs from the displayed callback, not from the show call.
    cardHidesAt_ = nowMicros_ + toMicros(def_.cardSeconds);
    call(callbacks(kind).onDisplayed, unit);
  });
}

void AdService::tapCard() {
  if (!card_ || closeRequested_) return;
  closeRequested_ = true;
  closeRequestedInFrame_ = frame_;
}

void AdService::failCard() {
  // The first request wins: after a tap, a failure in the same frame changes nothing and the ad
  // closes as hidden.
  if (!card_ || closeRequested_) return;
  tapCard();
  closeFails_ = true;
}

void AdService::closeCard() {
  // The card is taken out and the flags cleared before any callback runs, so a callback can show
  // another loaded ad without its state being wiped afterwards.
  AdCard closed = std::move(*card_);
  const bool failed = closeFails_;
  card_.reset();
  closeRequested_ = false;
  closeFails_ = false;
  cardDisplayed_ = false;
  if (failed) {
    call(callbacks(closed.kind).onDisplayFailed, closed.unit, std::string(settings::kErrorCardFailed));
    return;
  }
  if (closed.kind == AdKind::Rewarded) call(callbacks(closed.kind).onRewardReceived, closed.unit);
  call(callbacks(closed.kind).onHidden, closed.unit);
}

void AdService::post(float delaySeconds, std::function<void()> fire) {
  events_.push_back(Event{nowMicros_ + toMicros(delaySeconds), frame_, nextOrder_++, std::move(fire)});
}

void AdService::beginFrame(float unscaledSeconds) {
  ++frame_;
  nowMicros_ += toMicros(unscaledSeconds);
  deliverDueEvents();
  if (card_ && cardDisplayed_) {
    // A tap made during this frame's callbacks waits for the next frame, like every answer.
    bool tapped = closeRequested_ && closeRequestedInFrame_ < frame_;
    if (tapped || nowMicros_ >= cardHidesAt_) {
      closeCard();
    } else {
      card_->secondsLeft = static_cast<float>(cardHidesAt_ - nowMicros_) * 1e-6f;
    }
  }
}

void AdService::deliverDueEvents() {
  // Take out what is due first: a callback may ask for more, which then waits for a later frame.
  auto isDue = [this](const Event& e) { return e.queuedInFrame < frame_ && e.dueMicros <= nowMicros_; };
  auto split = std::stable_partition(events_.begin(), events_.end(), [&](const Event& e) { return !isDue(e); });
  // Moved to a list of their own because a fired closure may post, and growing events_ would
  // invalidate iterators into it.
  std::vector<Event> due(std::make_move_iterator(split), std::make_move_iterator(events_.end()));
  events_.erase(split, events_.end());
  // Events overdue after a long frame fire by due time, those due together in the order they were
  // posted.
  std::sort(due.begin(), due.end(), [](const Event& a, const Event& b) {
    return a.dueMicros != b.dueMicros ? a.dueMicros < b.dueMicros : a.order < b.order;
  });
  for (auto& e : due) e.fire();
}

}  // namespace platform::ads
