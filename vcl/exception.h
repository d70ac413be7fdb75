#pragma once
// The exception classes that the windows raise and the application object shows.
#include <QString>
#include <exception>
#include <string>

class Exception : public std::exception {
public:
  explicit Exception(QString message) : Message(std::move(message)), utf8_(Message.toStdString()) {}
  const char *what() const noexcept override { return utf8_.c_str(); }
  QString Message;

private:
  std::string utf8_;
};

// A text that is not a number of the asked kind.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// An index outside a string list.
class EListError : public Exception {
public:
  using Exception::Exception;
};

// A file that cannot be opened or created.
class EFOpenError : public Exception {
public:
  using Exception::Exception;
};

// A read or write that failed part-way.
class EInOutError : public Exception {
public:
  using Exception::Exception;
};

// A picture that cannot be read or an operation a picture does not support.
class EInvalidGraphic : public Exception {
public:
  using Exception::Exception;
};
class EInvalidGraphicOperation : public Exception {
public:
  using Exception::Exception;
};
class EFCreateError : public Exception {
public:
  using Exception::Exception;
};
class EInvalidOperation : public Exception {
public:
  using Exception::Exception;
};
