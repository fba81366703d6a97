#pragma once

#include "engine/core/Json.h"

#include <QString>

#include <optional>
#include <vector>

/// One quiz question: its text, up to five answers (an empty text is no answer) and the index of the right one, 0
/// for `A_a` to 4 for `A_e`. Its JSON form uses exactly these keys.
struct Question {
    static constexpr int kAnswers = 5;

    QString Q;
    QString A_a;
    QString A_b;
    QString A_c;
    QString A_d;
    QString A_e;
    int correctAnswer = 0;

    QString Answer(int index) const;
    void SetAnswer(int index, const QString& text);
    /// How many answers are not empty.
    int FilledAnswers() const;
    /// The right answer's index when it names a filled answer; none when it is out of range or empty.
    std::optional<int> CorrectIndex() const;

    Json ToJson() const;
    /// A missing or mistyped key reads as empty, or as answer 0.
    static Question FromJson(const Json& json);
};

/// One question set.
struct QuestionPreset {
    std::vector<Question> questionPresets;
};

/// A set in its wire form: an object keyed "0", "1", ... in order.
Json SetToJson(const std::vector<Question>& questions);
/// The questions of a set in its wire form, read by the keys "0", "1", ... for as many entries as the object has;
/// a key that is missing ends the set there. Anything but an object gives none.
std::vector<Question> SetFromJson(const Json& set);

/// The score of a turned-in test in percent, 100 / (right + wrong) x right in single precision; 0 with no questions.
float ScorePercent(int correct, int wrong);
