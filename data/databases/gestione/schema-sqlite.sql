-- The management database of the demo installation (archivi/GESTIONE.MDB,
-- reached through its data link "gestionezolva.udl"): the tables of
-- schema.sql on the embedded engine. SQLite has no stored procedures: each
-- procedure is a view whose INSTEAD OF INSERT trigger does its work, so
-- "INSERT INTO aggiornarigadbase (idcommessa) VALUES (n)" runs it for the
-- order n.

CREATE TABLE dbo_categoria (
  idcategoria INTEGER PRIMARY KEY,
  codcat VARCHAR(50) NOT NULL UNIQUE,
  descr VARCHAR(255) NOT NULL DEFAULT '',
  -- 1 standard, 2 to be ordered, 3 structure component
  standard INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE dbo_ARTICOLO (
  IDARTICOLO INTEGER PRIMARY KEY AUTOINCREMENT,
  CODICEINT VARCHAR(50) NOT NULL DEFAULT '',
  DESCR VARCHAR(255) NOT NULL DEFAULT '',
  idcategoria INTEGER NOT NULL DEFAULT 0,
  idcategoria2 INTEGER NOT NULL DEFAULT 0,
  QTASCORTA NUMERIC(18,2) NOT NULL DEFAULT 0,
  UNITAPREZZO INTEGER NOT NULL DEFAULT 0,
  CODFORSTD INTEGER NOT NULL DEFAULT 0,
  INSERITOGEST INTEGER NOT NULL DEFAULT 0,
  PREZZO NUMERIC(18,2) NOT NULL DEFAULT 0,
  NOTE TEXT NOT NULL DEFAULT '',
  -- quantity of the article per unit of the program's quantity
  CONVERSIONE DOUBLE PRECISION NOT NULL DEFAULT 1
);
CREATE INDEX dbo_articolo_codice ON dbo_ARTICOLO (CODICEINT);
CREATE INDEX dbo_articolo_descr ON dbo_ARTICOLO (DESCR);

CREATE TABLE dbo_COMTESTA (
  IDCOMMESSA INTEGER PRIMARY KEY AUTOINCREMENT,
  Anno INTEGER NOT NULL,
  Commessa INTEGER NOT NULL,
  Cliente VARCHAR(255) NOT NULL DEFAULT '',
  Compilatoil DATE,
  Compilatoda VARCHAR(50) NOT NULL DEFAULT '',
  RIFCLIENTE VARCHAR(255) NOT NULL DEFAULT '',
  IDAGENZIA INTEGER NOT NULL DEFAULT 0,
  LAVORA INTEGER NOT NULL DEFAULT -1,
  UNIQUE (Anno, Commessa)
);

CREATE TABLE dbo_COMRIGHE (
  IDCOMM23 INTEGER PRIMARY KEY AUTOINCREMENT,
  idcommessa INTEGER NOT NULL REFERENCES dbo_COMTESTA (IDCOMMESSA),
  qta INTEGER NOT NULL DEFAULT 1,
  riferimento VARCHAR(255) NOT NULL DEFAULT '',
  modello VARCHAR(255) NOT NULL DEFAULT '',
  VAL NUMERIC(18,2) NOT NULL DEFAULT 0,
  datains DATE,
  COMMESSARIGA VARCHAR(50) NOT NULL DEFAULT '',
  -- non-zero once production has started on the row
  attivaf INTEGER NOT NULL DEFAULT 0,
  -- the sum of the row's requirement quantities (sommaqtamateriali)
  QTAMATERIALI NUMERIC(18,2)
);

CREATE TABLE dbo_DBASE (
  INDICE INTEGER PRIMARY KEY AUTOINCREMENT,
  COMPONENTESTD INTEGER NOT NULL DEFAULT 1,
  idcategoria INTEGER NOT NULL DEFAULT 0,
  idarticolo INTEGER NOT NULL REFERENCES dbo_ARTICOLO (IDARTICOLO),
  Qtarichiesta NUMERIC(18,2) NOT NULL DEFAULT 0,
  IDCOMM23 INTEGER NOT NULL REFERENCES dbo_COMRIGHE (IDCOMM23),
  IDCOMMESSA INTEGER NOT NULL REFERENCES dbo_COMTESTA (IDCOMMESSA),
  DAORDINARE INTEGER NOT NULL DEFAULT 0,
  PREZZOCOMPNOSTD NUMERIC(18,2) NOT NULL DEFAULT 0,
  Consegnarichiesta DATE,
  Consegnaconcordata DATE,
  -- 1 once aggiornarigadbase has brought the line up to date
  AGGIORNATA INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX dbo_dbase_commessa ON dbo_DBASE (IDCOMMESSA);
CREATE INDEX dbo_comrighe_commessa ON dbo_COMRIGHE (idcommessa);

-- Brings the requirement lines of an order up to date: each line takes the
-- order's delivery date as agreed and is marked.
CREATE VIEW aggiornarigadbase AS SELECT 0 AS idcommessa WHERE 0;
CREATE TRIGGER aggiornarigadbase_run INSTEAD OF INSERT ON aggiornarigadbase
BEGIN
  UPDATE dbo_DBASE SET AGGIORNATA = 1, Consegnaconcordata = COALESCE(Consegnaconcordata, Consegnarichiesta)
  WHERE IDCOMMESSA = NEW.idcommessa;
END;

-- Sums the requirement quantities of each row of an order into the row.
CREATE VIEW sommaqtamateriali AS SELECT 0 AS idcommessa WHERE 0;
CREATE TRIGGER sommaqtamateriali_run INSTEAD OF INSERT ON sommaqtamateriali
BEGIN
  UPDATE dbo_COMRIGHE SET QTAMATERIALI =
    COALESCE((SELECT SUM(d.Qtarichiesta) FROM dbo_DBASE d WHERE d.IDCOMM23 = dbo_COMRIGHE.IDCOMM23), 0)
  WHERE idcommessa = NEW.idcommessa;
END;
