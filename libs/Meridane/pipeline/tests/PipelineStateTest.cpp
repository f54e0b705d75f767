/*
 * Checks the pipeline's transition table against a hand-written copy, one target per workflow for
 * each pair of state and event, and then the names of states and workflows. `kRows` holds the
 * expected targets and `kWorkflows` gives the order of its columns, so one index selects both the
 * table to build and the column to compare. Further tests cover the pairs that must have no row,
 * what `setWorkflowRows()` changes in an existing table, and values outside the enums. The names
 * are tested in both directions for workflows, from value to text and back.
 */
#include "Meridane/pipeline/states/PipelineState.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

namespace quarn::pipeline {
namespace {

using S = PipelineState;
using E = PipelineEvent;

// One expected transition. `targets` is indexed by the position of the workflow in `kWorkflows`,
// not by the enum's value.
struct Row {
  S state;
  E event;
  std::array<S, 4> targets;  // standard, detailed_dsm, accurate, calibration_only
};

// The run's table, row by row, as the product defines it.
const Row kRows[] = {
    {S::START, E::CONTINUE, {S::SETUP, S::SETUP, S::SETUP, S::SETUP}},
    {S::SETUP,
     E::CONTINUE,
     {S::BUILD_GRAPH, S::BUILD_GRAPH, S::ACCURATE_CALIBRATION, S::BUILD_GRAPH}},
    {S::SETUP, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::BUILD_GRAPH,
     E::CONTINUE,
     {S::WAIT_FOR_IMAGES, S::WAIT_FOR_IMAGES, S::WAIT_FOR_IMAGES, S::WAIT_FOR_IMAGES}},
    {S::BUILD_GRAPH,
     E::FINISH,
     {S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT}},
    {S::BUILD_GRAPH, E::SKIP, {S::STITCH, S::DENSIFICATION, S::ERROR, S::END}},
    {S::BUILD_GRAPH, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::WAIT_FOR_IMAGES,
     E::REPEAT,
     {S::WAIT_FOR_IMAGES, S::WAIT_FOR_IMAGES, S::WAIT_FOR_IMAGES, S::WAIT_FOR_IMAGES}},
    {S::WAIT_FOR_IMAGES,
     E::CONTINUE,
     {S::BUILD_GRAPH, S::BUILD_GRAPH, S::BUILD_GRAPH, S::BUILD_GRAPH}},
    {S::WAIT_FOR_IMAGES,
     E::FINISH,
     {S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT}},
    {S::WAIT_FOR_IMAGES, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::ACCURATE_CALIBRATION,
     E::REPEAT,
     {S::ACCURATE_CALIBRATION, S::ACCURATE_CALIBRATION, S::ACCURATE_CALIBRATION,
      S::ACCURATE_CALIBRATION}},
    {S::ACCURATE_CALIBRATION,
     E::CONTINUE,
     {S::DENSIFICATION, S::DENSIFICATION, S::DENSIFICATION, S::DENSIFICATION}},
    {S::ACCURATE_CALIBRATION, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::BUNDLE_ADJUSTMENT,
     E::REPEAT,
     {S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT, S::BUNDLE_ADJUSTMENT}},
    {S::BUNDLE_ADJUSTMENT, E::FINISH, {S::END, S::END, S::END, S::END}},
    {S::BUNDLE_ADJUSTMENT, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::BUNDLE_ADJUSTMENT, E::CONTINUE, {S::STITCH, S::DENSIFICATION, S::ERROR, S::END}},
    {S::DENSIFICATION,
     E::REPEAT,
     {S::DENSIFICATION, S::DENSIFICATION, S::DENSIFICATION, S::DENSIFICATION}},
    {S::DENSIFICATION, E::CONTINUE, {S::DSM, S::DSM, S::DSM, S::DSM}},
    {S::DENSIFICATION, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::DSM, E::REPEAT, {S::DSM, S::DSM, S::DSM, S::DSM}},
    {S::DSM, E::CONTINUE, {S::STITCH, S::STITCH, S::STITCH, S::STITCH}},
    {S::DSM, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::STITCH, E::REPEAT, {S::STITCH, S::STITCH, S::STITCH, S::STITCH}},
    {S::STITCH, E::CONTINUE, {S::END, S::END, S::END, S::END}},
    {S::STITCH, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
    {S::END, E::REPEAT, {S::END, S::END, S::END, S::END}},
    {S::END, E::CONTINUE, {S::END, S::END, S::END, S::END}},
    {S::END, E::FAILURE, {S::ERROR, S::ERROR, S::ERROR, S::ERROR}},
};

// The order must match the columns of `kRows`. Index 2, for example, builds the ACCURATE table and
// reads the third column, where SETUP with CONTINUE leads to ACCURATE_CALIBRATION; swapping two
// entries would compare tables with the wrong column.
constexpr WorkflowType kWorkflows[] = {WorkflowType::STANDARD, WorkflowType::DETAILED_DSM,
                                       WorkflowType::ACCURATE, WorkflowType::CALIBRATION_ONLY};

TEST(TransitionTable, holdsTheThirtyRowsOfEachWorkflow) {
  // The pairs in `kRows` are all different. Thirty of them found in a table of size thirty
  // therefore also proves that the table has no further rows, so a new transition has to be added
  // here too.
  static_assert(std::size(kRows) == 30);
  for (std::size_t w = 0; w < 4; ++w) {
    SCOPED_TRACE(workflowToStr(kWorkflows[w]));
    const TransitionTable table = makeTransitionTable(kWorkflows[w]);
    EXPECT_EQ(table.size(), 30u);
    for (const Row& row : kRows) {
      // The event is traced as its number, next to the state's name.
      SCOPED_TRACE(pipelineStateToString(row.state) + " " +
                   std::to_string(static_cast<int>(row.event)));
      const auto found = table.find({row.state, row.event});
      // An ASSERT rather than an EXPECT, because the next line dereferences the iterator and must
      // not run on `end()`.
      ASSERT_NE(found, table.end());
      EXPECT_EQ(found->second, row.targets[w]);
    }
  }
}

TEST(TransitionTable, hasNoRowForRepeatedStartSetupOrGraphBuildingNorOutOfError) {
  const TransitionTable table = makeTransitionTable(WorkflowType::STANDARD);
  // Looked up with `count()`, which does not insert a missing key and does not throw. ERROR is a
  // dead end, unlike END, which has rows for REPEAT, CONTINUE and FAILURE.
  for (const auto& key : {std::pair{S::START, E::REPEAT}, std::pair{S::SETUP, E::REPEAT},
                          std::pair{S::BUILD_GRAPH, E::REPEAT}, std::pair{S::ERROR, E::REPEAT},
                          std::pair{S::ERROR, E::CONTINUE}, std::pair{S::ERROR, E::FAILURE}}) {
    EXPECT_EQ(table.count(key), 0u);
  }
}

// Goes through all sixteen pairs of workflows, equal ones included. Built as STANDARD and changed
// to ACCURATE, SETUP with CONTINUE turns from BUILD_GRAPH to ACCURATE_CALIBRATION and
// BUNDLE_ADJUSTMENT with CONTINUE from STITCH to ERROR, while BUILD_GRAPH with SKIP stays at
// STITCH.
TEST(TransitionTable, workflowRowsFollowTheNewWorkflowButGraphBuildingSkipStays) {
  for (const WorkflowType built : kWorkflows) {
    for (const WorkflowType changed : kWorkflows) {
      SCOPED_TRACE(workflowToStr(built) + " then " + workflowToStr(changed));
      TransitionTable table = makeTransitionTable(built);
      setWorkflowRows(table, changed);
      const TransitionTable expected = makeTransitionTable(changed);
      EXPECT_EQ(table.at({S::SETUP, E::CONTINUE}), expected.at({S::SETUP, E::CONTINUE}));
      EXPECT_EQ(table.at({S::BUNDLE_ADJUSTMENT, E::CONTINUE}),
                expected.at({S::BUNDLE_ADJUSTMENT, E::CONTINUE}));
      // Compared with the table of the workflow it was built for, in contrast to the two checks
      // above.
      EXPECT_EQ(table.at({S::BUILD_GRAPH, E::SKIP}),
                makeTransitionTable(built).at({S::BUILD_GRAPH, E::SKIP}));
    }
  }
  // On an empty table the two workflow rows are inserted, so the function does not rely on them
  // being there. The size of 2 also shows that it writes no SKIP row.
  TransitionTable empty;
  setWorkflowRows(empty, WorkflowType::ACCURATE);
  EXPECT_EQ(empty.size(), 2u);
  EXPECT_EQ(empty.at({S::SETUP, E::CONTINUE}), S::ACCURATE_CALIBRATION);
}

TEST(TransitionTable, aValueThatIsNoWorkflowLeadsToError) {
  // The number 4 belongs to none of the workflows. Such a value has to end in ERROR instead of
  // falling through to some working state.
  const auto unknown = static_cast<WorkflowType>(4);
  EXPECT_EQ(stateAfterSetup(unknown), S::ERROR);
  EXPECT_EQ(stateAfterCalibration(unknown), S::ERROR);
}

TEST(PipelineNames, statesAndWorkflowsHaveTheirNames) {
  // The position in the array is the numeric value of the state, so BUNDLE_ADJUSTMENT is 4 and
  // ACCURATE_CALIBRATION is 5. Inserting or reordering enumerators breaks this test even if the
  // names stay right.
  const std::string names[] = {"START",
                               "SETUP",
                               "BUILD_GRAPH",
                               "WAIT_FOR_IMAGES",
                               "BUNDLE_ADJUSTMENT",
                               "ACCURATE_CALIBRATION",
                               "DENSIFICATION",
                               "DSM",
                               "STITCH",
                               "END",
                               "ERROR"};
  for (int value = 0; value < 11; ++value) {
    EXPECT_EQ(pipelineStateToString(static_cast<S>(value)), names[value]);
  }
  // One past the last state and one before the first: both ends of the range give an empty text. A
  // workflow out of range gives "unknown" instead.
  EXPECT_EQ(pipelineStateToString(static_cast<S>(11)), "");
  EXPECT_EQ(pipelineStateToString(static_cast<S>(-1)), "");

  EXPECT_EQ(workflowToStr(WorkflowType::STANDARD), "standard");
  EXPECT_EQ(workflowToStr(WorkflowType::DETAILED_DSM), "detailed_dsm");
  EXPECT_EQ(workflowToStr(WorkflowType::ACCURATE), "accurate");
  EXPECT_EQ(workflowToStr(WorkflowType::CALIBRATION_ONLY), "calibration_only");
  EXPECT_EQ(workflowToStr(static_cast<WorkflowType>(4)), "unknown");
}

TEST(PipelineNames, onlyTheExactWorkflowWordsParse) {
  for (const WorkflowType workflow : kWorkflows) {
    // An empty optional never equals a value, so this fails for a word that does not parse as well
    // as for one that parses to the wrong workflow.
    EXPECT_EQ(workflowFromString(workflowToStr(workflow)), workflow);
  }
  // Case, a leading space and a mere beginning of a word are all refused. "unknown" matters
  // because `workflowToStr()` produces it for a bad value, and it must not come back as a
  // workflow.
  for (const char* text : {"", "Standard", "unknown", " standard", "calibration"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(workflowFromString(text).has_value());
  }
}

}  // namespace
}  // namespace quarn::pipeline
