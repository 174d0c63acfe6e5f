-- The glossary: GLOSSARIO.MDB, ready-made text items. Read with SELECT * by
-- column position: 1 the counter id, 2 the item's text (at most 80
-- characters), 3 a number (the item's price), 4 a code.

CREATE TABLE GLOSSARIO (
  IDGLOSSARIO INTEGER PRIMARY KEY AUTOINCREMENT,
  DESCRIZIONE VARCHAR(80) COLLATE NOCASE,
  PREZZO DOUBLE,
  CODICE VARCHAR(50)
);
CREATE INDEX GLOSSARIO_DESCRIZIONE ON GLOSSARIO (DESCRIZIONE);
