/*
 * Holds the index-based access to a question's five answers, its checks and its JSON conversion,
 * plus the scoring of a test. Loops elsewhere go through Answer and SetAnswer, which ignore an
 * index outside 0 to 4.
 */
#include "client/stage/quiz/Question.h"

namespace {

// The position is the answer index, so the order must match the cases in Answer and SetAnswer.
constexpr const char* kAnswerKeys[Question::kAnswers] = {"A_a", "A_b", "A_c", "A_d", "A_e"};

} // namespace

QString Question::Answer(int index) const
{
    switch (index) {
    case 0: return A_a;
    case 1: return A_b;
    case 2: return A_c;
    case 3: return A_d;
    case 4: return A_e;
    default: return {};
    }
}

void Question::SetAnswer(int index, const QString& text)
{
    switch (index) {
    case 0: A_a = text; break;
    case 1: A_b = text; break;
    case 2: A_c = text; break;
    case 3: A_d = text; break;
    case 4: A_e = text; break;
    default: break;
    }
}

int Question::FilledAnswers() const
{
    int filled = 0;
    for (int i = 0; i < kAnswers; ++i)
        filled += Answer(i).isEmpty() ? 0 : 1;
    return filled;
}

std::optional<int> Question::CorrectIndex() const
{
    if (correctAnswer < 0 || correctAnswer >= kAnswers || Answer(correctAnswer).isEmpty())
        return std::nullopt;
    return correctAnswer;
}

Json Question::ToJson() const
{
    Json json = {{"Q", Q}};
    for (int i = 0; i < kAnswers; ++i)
        json[kAnswerKeys[i]] = Answer(i);
    json["correctAnswer"] = correctAnswer;
    return json;
}

Question Question::FromJson(const Json& json)
{
    Question question;
    const auto text = [&](const char* key) {
        const Json& value = Member(json, key);
        return value.is_string() ? TextOf(value) : QString();
    };
    question.Q = text("Q");
    for (int i = 0; i < kAnswers; ++i)
        question.SetAnswer(i, text(kAnswerKeys[i]));
    const Json& correct = Member(json, "correctAnswer");
    // Text such as "2" or a fraction such as 2.5 reads as 0. The range is left to CorrectIndex: a
    // 7 is kept here and gives no right answer there.
    question.correctAnswer = correct.is_number_integer() ? correct.get<int>() : 0;
    return question;
}

Json SetToJson(const std::vector<Question>& questions)
{
    Json set = Json::object();
    for (size_t i = 0; i < questions.size(); ++i)
        set[std::to_string(i)] = questions[i].ToJson();
    return set;
}

std::vector<Question> SetFromJson(const Json& set)
{
    std::vector<Question> questions;
    if (!set.is_object())
        return questions;
    // Looking up by number keeps the questions in order even if the object sorts "10" before "2".
    // With keys "0", "1" and "3", the search for "2" fails and two questions are returned.
    for (size_t i = 0; i < set.size(); ++i) {
        const auto entry = set.find(std::to_string(i));
        if (entry == set.end())
            break;
        questions.push_back(Question::FromJson(*entry));
    }
    return questions;
}

float ScorePercent(int correct, int wrong)
{
    // Guards the division below; 3 right and 1 wrong give 100 / 4 x 3 = 75.
    if (correct + wrong == 0)
        return 0;
    return 100.0f / float(correct + wrong) * float(correct);
}
