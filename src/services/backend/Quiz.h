#pragma once

class HttpService;
class Store;

/// The presenters' question sets and the visitors' answers. A set is a JSON object keyed "0", "1" and so on whose
/// values are questions {"Q", "A_a" .. "A_e", "correctAnswer"}; each account keeps its numbered sets per world, and
/// anyone signed in to that world may read one to take the quiz. Every path is registered on `http`:
///
///   POST /portal/orvix/questionModuleRetrieveAllQuestions               the bearer's sets, by number
///   POST /portal/orvix/questionModuleUpdateQuestions  data              stores {"activeSet", "questions"}
///   POST /portal/orvix/questionModuleRetrieveQuestionSetOfUser  targetID, questionSet
///   PUT  /api/answerquestion/  {"userID", "question", "answer", "world"}  stores one answer of the bearer
namespace Quiz {

/// The highest set number that an account may keep.
inline constexpr int kLastSet = 99;

void Register(HttpService& http, Store& store);

} // namespace Quiz
