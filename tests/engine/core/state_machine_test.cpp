/*
 * Drives a small door through allowed and refused events, with one callback that fires an event
 * itself while its own transition is under way.
 */
#include "engine/core/state_machine.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

enum class State { shut, open, locked };
enum class Event { push, pull, lock };

TEST(StateMachine, FollowsOnlyItsTransitionsAndLetsACallbackFireTheNext) {
  StateMachine<State, Event> door;
  std::vector<State> entered;
  const auto note = [&] { entered.push_back(*door.getState()); };
  // Without a setup there is no state to leave, so the event is refused.
  EXPECT_FALSE(door.doEvent(Event::push));

  door.setupState({.initial = State::shut,
                   .events = {{Event::push, {State::shut}, State::open},
                              {Event::pull, {State::open}, State::shut},
                              {Event::lock, {State::shut}, State::locked}},
                   .onEnter = {{State::shut, note}, {State::open, [&] {
                                                       note();
                                                       // Locking needs the door shut, and by now it already
                                                       // counts as open.
                                                       EXPECT_FALSE(door.doEvent(Event::lock));
                                                       door.doEvent(Event::pull);
                                                     }}}});
  EXPECT_TRUE(door.doEvent(Event::push));
  // The first shut is the initial state, whose callback runs too; the last comes from the pull
  // inside the callback.
  EXPECT_EQ(entered, (std::vector{State::shut, State::open, State::shut}));

  EXPECT_TRUE(door.doEvent(Event::lock));
  EXPECT_FALSE(door.canDoEvent(Event::push));
  EXPECT_TRUE(door.isState(State::locked));
}

}  // namespace
}  // namespace engine
