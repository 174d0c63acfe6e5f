-- The interface and print texts in Italian and English. Every text id the
-- program passes as a constant has a row in both tables (a test checks it).

INSERT INTO VERSIONE (VERSIONE) VALUES ('3.3.1.43');
INSERT INTO LINGUAGGI (IDLANG, DESCR) VALUES (1, 'Italiano'), (2, 'English');

INSERT INTO Italiano (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 25010, 'Progettazione unità di trattamento aria'),
  (1, 25130, 'Eliminare la macchina'),
  (1, 30000, 'Errore durante il salvataggio dell''offerta'),
  (1, 60300, 'Numero di offerta non assegnato. Salvare comunque?'),
  (1, 60390, 'Registrazione completata'),
  (1, 60400, 'Registrazione non riuscita'),
  (1, 97120, 'Impossibile aggiornare l''offerta nel database'),
  (1, 135190, 'I due database prezzi hanno versioni diverse');

INSERT INTO English (IDGRUPPO, IDDESCR, DESCR) VALUES
  (1, 25010, 'Air handling unit design'),
  (1, 25130, 'Delete the unit'),
  (1, 30000, 'Error while saving the offer'),
  (1, 60300, 'No offer number assigned. Save anyway?'),
  (1, 60390, 'Registration completed'),
  (1, 60400, 'Registration failed'),
  (1, 97120, 'Unable to update the offer in the database'),
  (1, 135190, 'The two prices databases have different versions');
