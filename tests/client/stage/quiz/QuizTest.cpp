/*
 * Follows quiz questions from their JSON form through the editor row to the row in which a
 * participant answers. Records are built with Make and sent through SetToJson and SetFromJson,
 * while the QuizRows fixture fills and reads the real row templates. The index of the right answer
 * is the value to watch: the editor keeps it on a filled answer, whereas the quiz row has to cope
 * with a stored index that fits none. Scores are computed as a percentage and turned into text
 * separately.
 */
#include "client/stage/quiz/Question.h"
#include "client/stage/quiz/QuestionItem.h"
#include "client/stage/quiz/QuestionTestItem.h"
#include "client/stage/quiz/QuestionTestToolManager.h"
#include "support/SceneTest.h"

namespace {

// Does not check correct, so that tests can build records with an index outside the answers.
// Answers not given stay as Question leaves them.
Question Make(const QString& text, const QStringList& answers, int correct)
{
    Question question;
    question.Q = text;
    for (int i = 0; i < answers.size(); ++i)
        question.SetAnswer(i, answers[i]);
    question.correctAnswer = correct;
    return question;
}

} // namespace

TEST(QuizRecords, TravelKeyedByPositionAndScoreAsTheResultsShowThem)
{
    // The second question has gaps between its answers. They must keep their places, because the
    // right answer, 4, is a position and would point elsewhere if the empty ones were dropped.
    const std::vector<Question> set = {Make("Bir?", {"a", "b"}, 1), Make("İki?", {"", "x", "", "", "y"}, 4)};
    const Json wire = SetToJson(set);
    EXPECT_EQ(Serialise(wire["1"]), R"({"Q":"İki?","A_a":"","A_b":"x","A_c":"","A_d":"","A_e":"y","correctAnswer":4})");
    const std::vector<Question> back = SetFromJson(wire);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].A_e, "y");
    EXPECT_EQ(back[1].correctAnswer, 4);
    // A gap in the keys ends the set there; a mistyped answer index reads as the first.
    EXPECT_EQ(SetFromJson(ParseJson(R"({"0": {"Q": "a"}, "2": {"Q": "c"}})")).size(), 1u);
    EXPECT_EQ(SetFromJson(ParseJson(R"({"0": {"Q": "a", "correctAnswer": "1"}})"))[0].correctAnswer, 0);
    EXPECT_TRUE(SetFromJson(ParseJson("null")).empty());

    // 2 right and 1 wrong give 66.666..., shown as 66.67. With no answers at all the score is 0,
    // so the division by the total must be avoided.
    const struct {
        int correct, wrong;
        const char* text;
    } scores[] = {{2, 1, "Score: %66.67"}, {0, 0, "Score: %0.00"}, {1, 2, "Score: %33.33"}, {3, 0, "Score: %100.00"}};
    for (const auto& c : scores)
        EXPECT_EQ(QuestionTestToolManager::ScoreText(ScorePercent(c.correct, c.wrong)), c.text);
    // The percentage itself is not rounded, so a conversion to int cuts it to 66 although the text
    // shows 66.67.
    EXPECT_EQ(int(ScorePercent(2, 1)), 66);
}

/// One editor row and one quiz row, from the real templates.
class QuizRows : public SceneTest {
public:
    QuizRows()
    {
        EXPECT_TRUE(LoadCanvas(R"(
            Column { width: 700
                PFB_QuestionItem { objectName: "Edit" }
                PFB_QuestionTestItem { objectName: "Take" } })"));
        // Plain pointers into the loaded scene, which owns both rows; they must not be deleted
        // here.
        row = Find("Edit").Get<QuestionItem>().get();
        take = Find("Take").Get<QuestionTestItem>().get();
    }

    void Fill(const QString& text, const QStringList& answers)
    {
        row->input_Q.SetText(text);
        // QStringList::value gives an empty string beyond the end of the list, so a short list
        // also clears the fields left over from the previous row of a table.
        for (int i = 0; i < Question::kAnswers; ++i)
            row->answerInputFields[size_t(i)].SetText(answers.value(i));
    }

    QuestionItem* row = nullptr;
    QuestionTestItem* take = nullptr;
};

TEST_F(QuizRows, SavesAQuestionWithTwoAnswersWhereverTheyStand)
{
    // The row is reused, so each case starts with the previous choice. In the second, clearing the
    // first field leaves nothing chosen until "c" is filled, which gives 2; in the third, clearing
    // "c" moves the choice back to 0. A question of blanks counts as missing.
    const struct {
        const char* what;
        QString text;
        QStringList answers;
        bool saved;
        int right;
    } cases[] = {
        {"one answer", "Soru?", {"yalnız"}, false, 0},
        // The first answer to be filled becomes the right one.
        {"two answers anywhere", "Soru?", {"", "", "c", "", "e"}, true, 2},
        {"no question", " ", {"a", "b"}, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Fill(c.text, c.answers);
        EXPECT_EQ(row->SaveQuestions(), c.saved);
        EXPECT_EQ(Showing("Edit/QuestionWarning"), !c.saved);
        EXPECT_EQ(row->question.correctAnswer, c.right);
    }
}

TEST_F(QuizRows, KeepsTheRightAnswerOnAFilledOneAndSavesAClearedAnswerEmpty)
{
    row->SetQuestions(Make("Renk?", {"kırmızı", "mavi", "yeşil"}, 2));
    EXPECT_EQ(row->question.correctAnswer, 2);
    // Only three answers are filled, so index 4 is within range but empty.
    row->SetAnswer(4);
    EXPECT_EQ(row->question.correctAnswer, 2) << "an empty answer cannot be chosen";
    EXPECT_FALSE(row->toggleBackgrounds[4].Interactable());

    // Clearing the chosen answer moves the choice to the first filled one, and the cleared text is gone for good.
    row->answerInputFields[2].SetText("");
    EXPECT_EQ(row->question.correctAnswer, 0);
    ASSERT_TRUE(row->SaveQuestions());
    EXPECT_EQ(row->question.A_c, "");
    EXPECT_EQ(SetToJson({row->question})["0"]["A_c"], "");

    // A stored answer index beyond the answers selects the first filled answer instead of failing.
    row->SetQuestions(Make("Hangisi?", {"", "b", "c"}, 7));
    EXPECT_EQ(row->question.correctAnswer, 1);
    EXPECT_TRUE(row->SaveQuestions());
}

TEST_F(QuizRows, TheFirstAnswerDecidesAndAnOutOfRangeAnswerCountsAsWrong)
{
    // The second argument is a zero-based position, while the object is named from one: position 0
    // becomes QuizQuestion1. The answers are named from zero, so QuizAnswer4 is the fifth.
    take->SetQuestion(Make("Kaç?", {"1", "2", "3", "4"}, 1), 0);
    EXPECT_FALSE(Showing("QuizQuestion1/QuizAnswer4")) << "an empty fifth answer has no button";
    EXPECT_TRUE(Showing("QuizQuestion1/QuizAnswer3"));
    // The right answer is given first and a wrong one after it. If the second press counted,
    // isCorrect would turn false and givenAnswer would become 0.
    take->SetGivenAnswer(1);
    take->SetGivenAnswer(0);
    EXPECT_TRUE(take->isCorrect);
    EXPECT_EQ(take->givenAnswer, 1);
    EXPECT_FALSE(take->answerButtons[0].Interactable());

    // With three answers, 7 and -1 lie outside the record and 3 points at an empty answer. None
    // may be treated as the answer given, nor be moved to a valid index that could match it.
    for (const int stored : {7, -1, 3}) {
        SCOPED_TRACE(stored);
        take->SetQuestion(Make("Kaç?", {"1", "2", "3"}, stored), 0);
        take->SetGivenAnswer(2);
        EXPECT_FALSE(take->isCorrect);
    }
}
