<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
<context>
    <name>DefaultSettings</name>
    <message>
        <source>pH-Wert</source>
        <translation>Valore pH</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>Karbonathärte</source>
        <translation>Durezza carbonatica</translation>
    </message>
    <message>
        <source>Gesamthärte</source>
        <translation>Durezza totale</translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation>Conducibilità</translation>
    </message>
    <message>
        <source>LW</source>
        <translation>Cond</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation>Ossigeno</translation>
    </message>
    <message>
        <source>Eisen</source>
        <translation>Ferro</translation>
    </message>
    <message>
        <source>Nitrit</source>
        <translation>Nitrito</translation>
    </message>
    <message>
        <source>Nitrat</source>
        <translation>Nitrato</translation>
    </message>
    <message>
        <source>Phosphat</source>
        <translation>Fosfato</translation>
    </message>
    <message>
        <source>Ammonium</source>
        <translation>Ammonio</translation>
    </message>
    <message>
        <source>Kupfer</source>
        <translation>Rame</translation>
    </message>
    <message>
        <source>Kohlendioxid</source>
        <translation>Anidride carbonica</translation>
    </message>
    <message>
        <source>Calc CO2</source>
        <translation>CO2 calcolata</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Cambio d&apos;acqua</translation>
    </message>
    <message>
        <source>WW</source>
        <translation>CA</translation>
    </message>
    <message>
        <source>Filterreinigung</source>
        <translation>Pulizia del filtro</translation>
    </message>
    <message>
        <source>FR</source>
        <translation>PF</translation>
    </message>
    <message>
        <source>Pumpenreinigung</source>
        <translation>Pulizia della pompa</translation>
    </message>
    <message>
        <source>PR</source>
        <translation>PP</translation>
    </message>
    <message>
        <source>Wartung eines Verbrauchers</source>
        <translation>Manutenzione di un apparecchio</translation>
    </message>
    <message>
        <source>WV</source>
        <translation>MN</translation>
    </message>
    <message>
        <source>Neue Fische</source>
        <translation>Nuovi pesci</translation>
    </message>
    <message>
        <source>NF</source>
        <translation>NPE</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>pz.</translation>
    </message>
    <message>
        <source>Neue Pflanzen</source>
        <translation>Nuove piante</translation>
    </message>
    <message>
        <source>NP</source>
        <translation>NPI</translation>
    </message>
    <message>
        <source>Neue Wirbellose</source>
        <translation>Nuovi invertebrati</translation>
    </message>
    <message>
        <source>NW</source>
        <translation>NIN</translation>
    </message>
    <message>
        <source>Nachzucht</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>NZ</source>
        <translation>RI</translation>
    </message>
    <message>
        <source>Erkrankung</source>
        <translation>Malattia</translation>
    </message>
    <message>
        <source>EK</source>
        <translation>MA</translation>
    </message>
    <message>
        <source>Düngung</source>
        <translation>Fertilizzazione</translation>
    </message>
    <message>
        <source>DÜ</source>
        <translation>FT</translation>
    </message>
    <message>
        <source>Pflanzenpflege</source>
        <translation>Cura delle piante</translation>
    </message>
    <message>
        <source>PP</source>
        <translation>CP</translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation>Decesso</translation>
    </message>
    <message>
        <source>TF</source>
        <translation>DE</translation>
    </message>
    <message>
        <source>Verkauf</source>
        <translation>Vendita</translation>
    </message>
    <message>
        <source>VK</source>
        <translation>VE</translation>
    </message>
    <message>
        <source>Tausch</source>
        <translation>Scambio</translation>
    </message>
    <message>
        <source>TA</source>
        <translation>SC</translation>
    </message>
    <message>
        <source>Umsetzen in ein anderes Aquarium</source>
        <translation>Trasferimento in un altro acquario</translation>
    </message>
    <message>
        <source>UA</source>
        <translation>TR</translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation>Regalato</translation>
    </message>
    <message>
        <source>VS</source>
        <translation>RE</translation>
    </message>
    <message>
        <source>Entnahme aus sonstigem Grund</source>
        <translation>Prelievo per altro motivo</translation>
    </message>
    <message>
        <source>EN</source>
        <translation>AM</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>Kauf und Verkauf von Fischen</source>
        <translation>Acquisto e vendita di pesci</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Kauf und Verkauf von Pflanzen</source>
        <translation>Acquisto e vendita di piante</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrati</translation>
    </message>
    <message>
        <source>Kauf und Verkauf von Wirbellosen</source>
        <translation>Acquisto e vendita di invertebrati</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Sconosciuto</translation>
    </message>
    <message>
        <source>Buchungen ohne bekanntes Konto</source>
        <translation>Registrazioni senza un conto noto</translation>
    </message>
    <message>
        <source>Aquarium und Unterschrank</source>
        <translation>Acquario e mobile</translation>
    </message>
    <message>
        <source>Becken, Abdeckung, Unterschrank</source>
        <translation>Vasca, coperchio, mobile</translation>
    </message>
    <message>
        <source>Filter und Pumpen</source>
        <translation>Filtri e pompe</translation>
    </message>
    <message>
        <source>Geräte und Ersatzteile</source>
        <translation>Apparecchi e ricambi</translation>
    </message>
    <message>
        <source>Filtermaterial</source>
        <translation>Materiale filtrante</translation>
    </message>
    <message>
        <source>Filtermatten, Filtermedien</source>
        <translation>Materassini e masse filtranti</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Leuchten und Leuchtmittel</source>
        <translation>Plafoniere e lampade</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Heizer und Thermometer</source>
        <translation>Riscaldatori e termometri</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Mangime</translation>
    </message>
    <message>
        <source>Trocken-, Frost- und Lebendfutter</source>
        <translation>Mangime secco, surgelato e vivo</translation>
    </message>
    <message>
        <source>Dünger</source>
        <translation>Fertilizzanti</translation>
    </message>
    <message>
        <source>Flüssig- und Bodendünger</source>
        <translation>Fertilizzanti liquidi e da fondo</translation>
    </message>
    <message>
        <source>Wasseraufbereitung</source>
        <translation>Trattamento dell&apos;acqua</translation>
    </message>
    <message>
        <source>Wasseraufbereiter, Umkehrosmose, Salze</source>
        <translation>Biocondizionatori, osmosi inversa, sali</translation>
    </message>
    <message>
        <source>Medikamente</source>
        <translation>Medicinali</translation>
    </message>
    <message>
        <source>Heil- und Pflegemittel</source>
        <translation>Medicinali e prodotti per la cura</translation>
    </message>
    <message>
        <source>Tests und Messgeräte</source>
        <translation>Test e strumenti di misura</translation>
    </message>
    <message>
        <source>Wassertests, Messgeräte, Reagenzien</source>
        <translation>Test dell&apos;acqua, strumenti di misura, reagenti</translation>
    </message>
    <message>
        <source>Dekoration und Bodengrund</source>
        <translation>Arredamento e fondo</translation>
    </message>
    <message>
        <source>Steine, Wurzeln, Kies, Sand</source>
        <translation>Rocce, radici, ghiaia, sabbia</translation>
    </message>
    <message>
        <source>Strom und Wasser</source>
        <translation>Elettricità e acqua</translation>
    </message>
    <message>
        <source>Laufende Kosten für Strom, Frisch- und Abwasser</source>
        <translation>Costi correnti di elettricità, acqua e scarichi</translation>
    </message>
    <message>
        <source>Sonstiges</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Alles andere</source>
        <translation>Tutto il resto</translation>
    </message>
</context>
<context>
    <name>Korvane</name>
    <message>
        <source>Sonstige</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>PH</source>
        <translation>PH</translation>
    </message>
    <message>
        <source>TEMP</source>
        <translation>TEMP</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation>Conducibilità</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation>Ossigeno</translation>
    </message>
    <message>
        <source>FE (Eisen)</source>
        <translation>FE (Ferro)</translation>
    </message>
    <message>
        <source>NO2 (Nitrit)</source>
        <translation>NO2 (Nitrito)</translation>
    </message>
    <message>
        <source>NO3 (Nitrat)</source>
        <translation>NO3 (Nitrato)</translation>
    </message>
    <message>
        <source>PO4 (Phosphat)</source>
        <translation>PO4 (Fosfato)</translation>
    </message>
    <message>
        <source>NH4 (Ammonium)</source>
        <translation>NH4 (Ammonio)</translation>
    </message>
    <message>
        <source>CU (Kupfer)</source>
        <translation>CU (Rame)</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>LICHT</source>
        <translation>LUCE</translation>
    </message>
    <message>
        <source>Sie haben offenbar keine Zugriffsrechte für diese Software, der Administrator kann diese Rechte in den Korvane-Einstellungen vergeben!</source>
        <translation>A quanto pare non hai i diritti di accesso a questo programma: l&apos;amministratore può concederli nelle impostazioni di Korvane.</translation>
    </message>
    <message>
        <source>Korvane läuft bereits, nur eine Instanz ist erlaubt</source>
        <translation>Korvane è già in esecuzione, è consentita una sola istanza</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Am %1</source>
        <translation>Il %1</translation>
    </message>
    <message>
        <source>Alle %1 Tage beginnend am %2</source>
        <translation>Ogni %1 giorni a partire dal %2</translation>
    </message>
    <message>
        <source>Alle %1 Wochen an einem %2</source>
        <translation>Ogni %1 settimane, il %2</translation>
    </message>
    <message>
        <source>Jeden %1 Tag im Monat</source>
        <translation>Il giorno %1 di ogni mese</translation>
    </message>
    <message>
        <source>Jeden %1. %2 im Monat</source>
        <translation>Il %1° %2 di ogni mese</translation>
    </message>
    <message>
        <source>An jedem %1 %2 im Jahr</source>
        <translation>Ogni anno il %1 %2</translation>
    </message>
    <message>
        <source>Das Speichern schlug fehl!<byte value="xd"/>
Die Originaldatei wurde aus Sicherheitsgründen vor dem Speichern in folgende Datei gesichert:<byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %1 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
Die Sicherung wurde wiederhergestellt, alle Daten wie sie vor dem Speichern vorhanden waren sollten in der Originaldatei <byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %2 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
vorhanden sein.<byte value="xd"/>
Bitte lesen Sie auch die Log-Datei &quot;savelog.txt&quot; im Korvane-Ordner</source>
        <translation>Salvataggio non riuscito!<byte value="xd"/>
Per sicurezza, prima del salvataggio il file originale è stato copiato nel seguente file:<byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %1 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
La copia è stata ripristinata: tutti i dati dovrebbero trovarsi di nuovo nel file originale <byte value="xd"/>
<byte value="xd"/>
&lt;&lt; %2 &gt;&gt;<byte value="xd"/>
<byte value="xd"/>
come prima del salvataggio.<byte value="xd"/>
Leggi anche il file di registro &quot;savelog.txt&quot; nella cartella di Korvane</translation>
    </message>
    <message>
        <source>Unbekanntes Datei-Format oder beschädigte Datei!</source>
        <translation>Formato di file sconosciuto o file danneggiato!</translation>
    </message>
    <message>
        <source>Wrong fileformat !</source>
        <translation>Formato di file errato!</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geschrieben werden:<byte value="xd"/>
%2</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden:<byte value="xd"/>
%2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;:<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Die Datei ist beschädigt oder unvollständig.</source>
        <translation>Il file è danneggiato o incompleto.</translation>
    </message>
    <message>
        <source>Die Daten konnten nicht geschrieben werden:<byte value="xd"/>
%1</source>
        <translation>Impossibile scrivere i dati:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Die geladene Art &quot;%1&quot; ist mit gleichem Lateinischen Namen bereits in der Datenbank.<byte value="xd"/>
Möchten Sie die Daten dennoch in die Datenbank kopieren?<byte value="xd"/>
 (Es sind dann mehrere Enträge mit demselben lat. Namen enthalten)</source>
        <translation>La specie caricata &quot;%1&quot; è già presente nel database con lo stesso nome latino.<byte value="xd"/>
Vuoi copiare comunque i dati nel database?<byte value="xd"/>
 (Il database conterrà allora più voci con lo stesso nome latino)</translation>
    </message>
    <message>
        <source>Keine Einträge gefunden</source>
        <translation>Nessuna voce trovata</translation>
    </message>
    <message>
        <source>Eingabe bei Wasserwerten ist falsch</source>
        <translation>I valori dell&apos;acqua inseriti non sono validi</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Fischdatenbank verbunden!</source>
        <translation>%1 schede sono state collegate al database dei pesci!</translation>
    </message>
    <message>
        <source>Es wurden %1 Datensätze mit der Wirbellosendatenbank verbunden!</source>
        <translation>%1 schede sono state collegate al database degli invertebrati!</translation>
    </message>
    <message>
        <source>Eine installierte Aqualex2-CDROM wurde gefunden!<byte value="xd"/>
Korvane kann die Daten in der Fisch- und Wirbellosendatenbank anzeigen, inklusive Bild.<byte value="xd"/>
Dazu muß die Aqualex2-CDROM auf die Festplatte installiert sein, die Bilder der CD müssen<byte value="xd"/>
auch auf die Festplatte installiert worden sein.<byte value="xd"/>
Die Aqualex-CD muß sich nicht im Laufwerk befinden.<byte value="xd"/>
Es können 925 Datensätze verbunden werden, ca. 30 davon Wirbellose, der Rest Fische.<byte value="xd"/>
<byte value="xd"/>
Sollen die Aqualex2-Daten nun mit den Datenbanken von Korvane 4 verbunden werden?</source>
        <translation>È stato trovato un CD-ROM Aqualex2 installato!<byte value="xd"/>
Korvane può mostrare i suoi dati, immagini comprese, nel database dei pesci e in quello degli invertebrati.<byte value="xd"/>
Per farlo il CD-ROM Aqualex2 deve essere installato sul disco fisso, e anche le immagini del CD<byte value="xd"/>
devono essere state copiate sul disco fisso.<byte value="xd"/>
Il CD Aqualex non deve trovarsi nel lettore.<byte value="xd"/>
Si possono collegare 925 schede, circa 30 di invertebrati, le altre di pesci.<byte value="xd"/>
<byte value="xd"/>
Collegare ora i dati Aqualex2 ai database di Korvane 4?</translation>
    </message>
    <message>
        <source>Soll diese Abfrage nie wieder angezeigt werden?<byte value="xd"/>
(JA um sie abzuschalten, NEIN um die Abfrage beim nächsten Start wieder zu starten)</source>
        <translation>Non mostrare più questa domanda?<byte value="xd"/>
(SÌ per disattivarla, NO per riproporla al prossimo avvio)</translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Tutti</translation>
    </message>
    <message>
        <source>Knorpelfische</source>
        <translation>Pesci cartilaginei</translation>
    </message>
    <message>
        <source>Salmler</source>
        <translation>Caracidi</translation>
    </message>
    <message>
        <source>Karpfenähnliche</source>
        <translation>Ciprinidi</translation>
    </message>
    <message>
        <source>Welse</source>
        <translation>Pesci gatto</translation>
    </message>
    <message>
        <source>Killifische, Eierlegende Zahnkarpfen</source>
        <translation>Killi, ciprinodontiformi ovipari</translation>
    </message>
    <message>
        <source>Hochlandkärpflinge, Lebendgebärende Zahnkarpfen</source>
        <translation>Goodeidi, ciprinodontiformi vivipari</translation>
    </message>
    <message>
        <source>Kletterfische (Labyrinthfische)</source>
        <translation>Anabantidi (pesci labirintici)</translation>
    </message>
    <message>
        <source>Buntbarsche, Cichliden</source>
        <translation>Ciclidi</translation>
    </message>
    <message>
        <source>Verschiedene Barschfische</source>
        <translation>Percomorfi vari</translation>
    </message>
    <message>
        <source>Verschiedene echte Knochenfische</source>
        <translation>Teleostei vari</translation>
    </message>
    <message>
        <source>Neunaugen, Rundmäuler</source>
        <translation>Lamprede, ciclostomi</translation>
    </message>
    <message>
        <source>Garnelen</source>
        <translation>Gamberetti</translation>
    </message>
    <message>
        <source>Großarmgarnelen</source>
        <translation>Gamberi d&apos;acqua dolce (Macrobrachium)</translation>
    </message>
    <message>
        <source>Krabben</source>
        <translation>Granchi</translation>
    </message>
    <message>
        <source>Krebse</source>
        <translation>Gamberi</translation>
    </message>
    <message>
        <source>Schnecken</source>
        <translation>Lumache</translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation>Pianta galleggiante</translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation>Pianta solitaria</translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation>Pianta da gruppo</translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Gleitkommaüberlauf</source>
        <translation>Overflow in virgola mobile</translation>
    </message>
    <message>
        <source>Fehler beim Schreiben: %1</source>
        <translation>Errore di scrittura: %1</translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryAttribute.RegisterBinaryDataType registriert werden.</source>
        <translation>La classe &quot;%1&quot; deve essere registrata con TBexBinaryAttribute.RegisterBinaryDataType.</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden.</source>
        <translation>Impossibile aprire il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>FIgnoreChange-Puffer ist voll</source>
        <translation>Il buffer FIgnoreChange è pieno</translation>
    </message>
    <message>
        <source>Verbindung zwischen Collection und Item ist abgerissen</source>
        <translation>Il collegamento tra Collection e Item si è interrotto</translation>
    </message>
    <message>
        <source>Ungültiger Index</source>
        <translation>Indice non valido</translation>
    </message>
    <message>
        <source>Die Methode Compare von TBexCollectionItem darf nicht aufgerufen werden!</source>
        <translation>Il metodo Compare di TBexCollectionItem non deve essere chiamato!</translation>
    </message>
    <message>
        <source>Die Klasse &quot;%1&quot; muss mit TBexBinaryPicture.RegisterGraphicClass registriert werden.</source>
        <translation>La classe &quot;%1&quot; deve essere registrata con TBexBinaryPicture.RegisterGraphicClass.</translation>
    </message>
    <message>
        <source>Template-File %1 was not found</source>
        <translation>File modello %1 non trovato</translation>
    </message>
    <message>
        <source>UNBEKANNT</source>
        <translation>SCONOSCIUTO</translation>
    </message>
    <message>
        <source>UNBENANNT</source>
        <translation>SENZA NOME</translation>
    </message>
    <message>
        <source>Import der Datei aus Version 3 ist fehlgeschlagen</source>
        <translation>Importazione del file dalla versione 3 non riuscita</translation>
    </message>
    <message>
        <source>Speichern...</source>
        <translation>Salvataggio...</translation>
    </message>
    <message>
        <source>Konnte keine temporäre Datei erzeugen, diese ist aber notwendig um Daten speichern zu können. Prüfen Sie bitte Ihre Zugriffsrechte auf das Temporäre Verzeichnis</source>
        <translation>Impossibile creare un file temporaneo, che però è necessario per salvare i dati. Controlla i tuoi permessi sulla cartella dei file temporanei</translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation>Valori dell&apos;acqua</translation>
    </message>
    <message>
        <source>Die Wasserwerte im Zielaquarium weichen von den Bedürfnissen dieses Tieres ab:</source>
        <translation>I valori dell&apos;acqua dell&apos;acquario di destinazione non corrispondono alle esigenze di questo animale:</translation>
    </message>
    <message>
        <source>Tierart: </source>
        <translation>Specie: </translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Haltungswerte des Tieres</source>
        <translation>Valori di mantenimento dell&apos;animale</translation>
    </message>
    <message>
        <source>Soll dieses Tier dennoch in dieses Aquarium gesetzt werden?</source>
        <translation>Inserire comunque questo animale in questo acquario?</translation>
    </message>
    <message>
        <source>&amp;JA</source>
        <translation>&amp;SÌ</translation>
    </message>
    <message>
        <source>&amp;NEIN</source>
        <translation>&amp;NO</translation>
    </message>
    <message>
        <source>KEIN CHECK</source>
        <translation>NESSUN CONTROLLO</translation>
    </message>
    <message>
        <source>KEINE DATEN</source>
        <translation>NESSUN DATO</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation>Maschi</translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation>Femmine</translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation>Giovani</translation>
    </message>
    <message>
        <source>Gelöscht</source>
        <translation>Eliminato</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares JPEG-Bild.</source>
        <translation>Il file non è un&apos;immagine JPEG leggibile.</translation>
    </message>
    <message>
        <source>Die Datei ist kein lesbares Bitmap-Bild.</source>
        <translation>Il file non è un&apos;immagine bitmap leggibile.</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht umgewandelt werden.</source>
        <translation>Impossibile convertire l&apos;immagine.</translation>
    </message>
    <message>
        <source>WF</source>
        <translation>SEL</translation>
    </message>
    <message>
        <source>NZ</source>
        <translation>ALL</translation>
    </message>
    <message>
        <source>FZ</source>
        <translation>FAR</translation>
    </message>
    <message>
        <source>DNZ</source>
        <translation>ADE</translation>
    </message>
    <message>
        <source>ENZ</source>
        <translation>AEU</translation>
    </message>
    <message>
        <source>?</source>
        <translation>?</translation>
    </message>
    <message>
        <source>Bund</source>
        <translation>Mazzetto</translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation>Talea</translation>
    </message>
    <message>
        <source>Topf</source>
        <translation>Vasetto</translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation>Pianta madre in vasetto</translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation>Su legno</translation>
    </message>
    <message>
        <source>Wechseln von Lampe %1</source>
        <translation>Cambio lampada %1</translation>
    </message>
    <message>
        <source>Reinigen von Filter %1</source>
        <translation>Pulizia filtro %1</translation>
    </message>
    <message>
        <source>Reinigen von Pumpe %1</source>
        <translation>Pulizia pompa %1</translation>
    </message>
    <message>
        <source>Reinigen von Verbraucher %1</source>
        <translation>Pulizia apparecchio %1</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Cambio d&apos;acqua</translation>
    </message>
    <message>
        <source>Aquariuminhalt ist mit 0 angegeben, daher keine Berechnung möglich</source>
        <translation>Il volume dell&apos;acquario è 0, quindi non è possibile alcun calcolo</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Nicht Vorhanden</source>
        <translation>Assente</translation>
    </message>
    <message>
        <source>Vorhanden</source>
        <translation>Presente</translation>
    </message>
    <message>
        <source>Verhältnis</source>
        <translation>Rapporto</translation>
    </message>
    <message>
        <source>Abgabemenge</source>
        <translation>Produzione</translation>
    </message>
    <message>
        <source>Keine Filter erfasst</source>
        <translation>Nessun filtro inserito</translation>
    </message>
    <message>
        <source>Keine Lampen erfasst</source>
        <translation>Nessuna lampada inserita</translation>
    </message>
    <message>
        <source>Keine Pumpen erfasst</source>
        <translation>Nessuna pompa inserita</translation>
    </message>
    <message>
        <source>Keine Heizer erfasst</source>
        <translation>Nessun riscaldatore inserito</translation>
    </message>
    <message>
        <source>Keine sonstigen elektrischen Verbraucher erfasst</source>
        <translation>Nessun altro apparecchio elettrico inserito</translation>
    </message>
    <message>
        <source>Vorne</source>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>In basso</translation>
    </message>
    <message>
        <source>Im Schwarm</source>
        <translation>In branco</translation>
    </message>
    <message>
        <source>Paarweise</source>
        <translation>In coppia</translation>
    </message>
    <message>
        <source>Einzeln</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; ist ein Ordner.</source>
        <translation>&quot;%1&quot; è una cartella.</translation>
    </message>
    <message>
        <source>Einnahme hinzufügen</source>
        <translation>Aggiungi entrata</translation>
    </message>
    <message>
        <source>Ausgabe hinzufügen</source>
        <translation>Aggiungi uscita</translation>
    </message>
    <message>
        <source>Einnahme ändern</source>
        <translation>Modifica entrata</translation>
    </message>
    <message>
        <source>Ausgabe ändern</source>
        <translation>Modifica uscita</translation>
    </message>
    <message>
        <source>Einnahme löschen</source>
        <translation>Elimina entrata</translation>
    </message>
    <message>
        <source>Ausgabe löschen</source>
        <translation>Elimina uscita</translation>
    </message>
    <message>
        <source>Notizen ändern</source>
        <translation>Modifica note</translation>
    </message>
    <message>
        <source>Ansicht ändern</source>
        <translation>Cambia vista</translation>
    </message>
    <message>
        <source>Termin hinzufügen</source>
        <translation>Aggiungi appuntamento</translation>
    </message>
    <message>
        <source>Termin ändern</source>
        <translation>Modifica appuntamento</translation>
    </message>
    <message>
        <source>Termin löschen</source>
        <translation>Elimina appuntamento</translation>
    </message>
    <message>
        <source>Termin verschieben</source>
        <translation>Sposta appuntamento</translation>
    </message>
    <message>
        <source>Termin für alle Aquarien hinzufügen (nicht rückgängig zu machen)</source>
        <translation>Aggiungi appuntamento per tutti gli acquari (non annullabile)</translation>
    </message>
    <message>
        <source>Fischdaten</source>
        <translation>Dati del pesce</translation>
    </message>
    <message>
        <source>Pflanzendaten</source>
        <translation>Dati della pianta</translation>
    </message>
    <message>
        <source>Wirbellosen-daten</source>
        <translation>Dati dell&apos;invertebrato</translation>
    </message>
    <message>
        <source>Diese Datei enthält %1.<byte value="xd"/>
Soll die Art -&gt; %2 &lt;- importiert werden?</source>
        <translation>Questo file contiene %1.<byte value="xd"/>
Importare la specie -&gt; %2 &lt;- ?</translation>
    </message>
    <message>
        <source>Diese Datei enthält Besatzdaten, sollen diese Daten auch importiert werden?</source>
        <translation>Questo file contiene dati della popolazione: importare anche questi?</translation>
    </message>
    <message>
        <source>Importiert aus Datei</source>
        <translation>Importato da file</translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium &lt;%1&gt;</source>
        <translation>Trasferito dall&apos;acquario &lt;%1&gt;</translation>
    </message>
    <message>
        <source>Achtung: Die gewählte Datei ist dieselbe wie die aktuell geöffnete.</source>
        <translation>Attenzione: il file scelto è lo stesso di quello aperto ora.</translation>
    </message>
    <message>
        <source>Die gewählte Datei ist ein Aquarium der Version 3. Bitte öffnen Sie es zuerst und speichern Sie es im neuen Format.</source>
        <translation>Il file scelto è un acquario della versione 3. Aprilo prima e salvalo nel nuovo formato.</translation>
    </message>
    <message>
        <source>Exportiert aus Aquarium %1</source>
        <translation>Esportato dall&apos;acquario %1</translation>
    </message>
    <message>
        <source>Importiert aus Aquarium %1</source>
        <translation>Importato dall&apos;acquario %1</translation>
    </message>
    <message>
        <source>Umgesetzt in Aquarium %1</source>
        <translation>Trasferito nell&apos;acquario %1</translation>
    </message>
    <message>
        <source>Umgesetzt aus Aquarium %1</source>
        <translation>Trasferito dall&apos;acquario %1</translation>
    </message>
    <message>
        <source>Art bearbeiten</source>
        <translation>Modifica specie</translation>
    </message>
    <message>
        <source>Neue Art anlegen</source>
        <translation>Crea nuova specie</translation>
    </message>
    <message>
        <source>Besatz löschen</source>
        <translation>Elimina popolazione</translation>
    </message>
    <message>
        <source>Besatz bearbeiten</source>
        <translation>Modifica popolazione</translation>
    </message>
    <message>
        <source>Import aus Datenbank</source>
        <translation>Importa dal database</translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation>Importa da file di esportazione</translation>
    </message>
    <message>
        <source>Umzug in anderes Aquarium</source>
        <translation>Trasloco in un altro acquario</translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation>Importa da un altro acquario</translation>
    </message>
    <message>
        <source>Art löschen</source>
        <translation>Elimina specie</translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation>Esporta in un altro acquario</translation>
    </message>
    <message>
        <source>Umsetzen aus anderem Aquarium</source>
        <translation>Trasferisci da un altro acquario</translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation>Trasferisci in un altro acquario</translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation>Assegna la popolazione a un&apos;altra specie</translation>
    </message>
    <message>
        <source>Ereignis hinzufügen</source>
        <translation>Aggiungi evento</translation>
    </message>
    <message>
        <source>Ereignis ändern</source>
        <translation>Modifica evento</translation>
    </message>
    <message>
        <source>Ereignis löschen</source>
        <translation>Elimina evento</translation>
    </message>
    <message>
        <source>Doppelklicken um zu diesem Eintrag zu wechseln</source>
        <translation>Fai doppio clic per passare a questa voce</translation>
    </message>
    <message>
        <source>Nicht genug Speicher für diesen Vorgang, bitte wählen Sie einen kleineren Zoom-Wert aus.</source>
        <translation>Memoria insufficiente per questa operazione: scegli un valore di zoom più piccolo.</translation>
    </message>
    <message>
        <source>Fehler, kein gemeinsamer Wertebereich gefunden:</source>
        <translation>Errore: nessun intervallo di valori comune trovato:</translation>
    </message>
    <message>
        <source>Die Datei konnte nicht überschrieben werden, Sicherung wird abgebrochen.</source>
        <translation>Impossibile sovrascrivere il file, il backup viene interrotto.</translation>
    </message>
    <message>
        <source>Datensicherung schlug fehl!</source>
        <translation>Backup non riuscito!</translation>
    </message>
    <message>
        <source>Datensicherung war erfolgreich</source>
        <translation>Backup riuscito</translation>
    </message>
    <message>
        <source>Datenwiederherstellung schlug fehl!</source>
        <translation>Ripristino dei dati non riuscito!</translation>
    </message>
    <message>
        <source>Die gewählte Datei ist keine Datensicherungsdatei vopn Korvane 4!</source>
        <translation>Il file scelto non è un backup di Korvane 4!</translation>
    </message>
    <message>
        <source>Durch das Wiederherstellen werden die jetzigen Daten mit denen der Datensicherung überschrieben. Sind Sie sicher, daß Sie das möchten?</source>
        <translation>Il ripristino sovrascrive i dati attuali con quelli del backup. Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>Datenwiederherstellung ist erfolgt.</source>
        <translation>Ripristino dei dati completato.</translation>
    </message>
    <message>
        <source>Fehler beim laden der Updatedatei.</source>
        <translation>Errore durante il caricamento del file di aggiornamento.</translation>
    </message>
    <message>
        <source>Fehler: Die geladene Versionsdatei ist nicht korrekt</source>
        <translation>Errore: il file di versione caricato non è corretto</translation>
    </message>
    <message>
        <source>Verbunden mit</source>
        <translation>Connesso a</translation>
    </message>
    <message>
        <source>Lade %1 Bytes..</source>
        <translation>Caricamento di %1 byte..</translation>
    </message>
    <message>
        <source>Datei geladen</source>
        <translation>File caricato</translation>
    </message>
    <message>
        <source>Verbindung getrennt</source>
        <translation>Connessione chiusa</translation>
    </message>
    <message>
        <source>Verbindungsfehler, konnte keine Updatedaten laden</source>
        <translation>Errore di connessione, impossibile caricare i dati di aggiornamento</translation>
    </message>
    <message>
        <source>Diese Version ist die aktuellste, es wird nichts installiert.</source>
        <translation>Questa è già la versione più recente, non viene installato nulla.</translation>
    </message>
    <message>
        <source>Es ist eine neue Version (%1) erhältlich. Soll diese installiert werden?</source>
        <translation>È disponibile una nuova versione (%1). Installarla?</translation>
    </message>
    <message>
        <source>Das Update wurde geladen und wird nach Beenden von Korvane automatisch ausgeführt.<byte value="xd"/>
Soll Korvane jetzt sofort beendet werden um das Update zu installieren?<byte value="xd"/>
(Klicken Sie auf [NEIN] um Korvane später zu beenden)</source>
        <translation>L&apos;aggiornamento è stato scaricato e verrà eseguito automaticamente alla chiusura di Korvane.<byte value="xd"/>
Chiudere subito Korvane per installare l&apos;aggiornamento?<byte value="xd"/>
(Fai clic su [NO] per chiudere Korvane più tardi)</translation>
    </message>
    <message>
        <source>Fehler beim laden der Updatedatei, Dateigröße ist nicht korrekt.</source>
        <translation>Errore durante il caricamento del file di aggiornamento: la dimensione del file non è corretta.</translation>
    </message>
    <message>
        <source>Das Mischungsverhältnis ist</source>
        <translation>Il rapporto di miscelazione è</translation>
    </message>
    <message>
        <source>Mischen Sie %1 mit %2 und %3 mit %4</source>
        <translation>Miscela %1 con %2 e %3 con %4</translation>
    </message>
    <message>
        <source>Mischungsverhältnis</source>
        <translation>Rapporto di miscelazione</translation>
    </message>
    <message>
        <source>Nicht möglich</source>
        <translation>Non possibile</translation>
    </message>
    <message>
        <source>Betrag nicht darstellbar</source>
        <translation>Importo non rappresentabile</translation>
    </message>
    <message>
        <source>Alle Einträge</source>
        <translation>Tutte le voci</translation>
    </message>
    <message>
        <source>Einträge des Jahres %1</source>
        <translation>Voci dell&apos;anno %1</translation>
    </message>
    <message>
        <source>Einträge des Monats %1</source>
        <translation>Voci del mese di %1</translation>
    </message>
    <message>
        <source>Einträge des %1 Quartals</source>
        <translation>Voci del %1 trimestre</translation>
    </message>
    <message>
        <source>Einträge von %1 bis %2</source>
        <translation>Voci dal %1 al %2</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Gewinn:</source>
        <translation>Utile:</translation>
    </message>
    <message>
        <source>Eigenes Ereignis %1: %2</source>
        <translation>Evento personalizzato %1: %2</translation>
    </message>
    <message>
        <source>Es wurden keine Kostenkategorien aus der alten Version 3 von Korvane gefunden,<byte value="xd"/>
daher können die Ausgaben aus dieser Korvane 3-Datei nicht korrekt importiert werden.<byte value="xd"/>
Die Einstellungen der Version 3 sollten vor dem Import von alten Aquariumdaten konvertiert werden.</source>
        <translation>Non sono state trovate categorie di spesa della vecchia versione 3 di Korvane,<byte value="xd"/>
quindi le spese di questo file di Korvane 3 non possono essere importate correttamente.<byte value="xd"/>
Le impostazioni della versione 3 andrebbero convertite prima di importare i vecchi dati degli acquari.</translation>
    </message>
    <message>
        <source>Import Error: File oldacc.dat has errors.</source>
        <translation>Errore di importazione: il file oldacc.dat contiene errori.</translation>
    </message>
    <message>
        <source>Es wurden keine Ereignisdaten aus der alten Version 3 von Korvane gefunden,<byte value="xd"/>
daher können die &quot;Eigenen Ereignisse&quot; aus dieser Korvane 3-Datei nicht korrekt importiert werden.<byte value="xd"/>
Die Einstellungen der Version 3 sollten vor dem Import von alten Aquariumdaten konvertiert werden.</source>
        <translation>Non sono stati trovati dati sugli eventi della vecchia versione 3 di Korvane,<byte value="xd"/>
quindi gli &quot;Eventi personalizzati&quot; di questo file di Korvane 3 non possono essere importati correttamente.<byte value="xd"/>
Le impostazioni della versione 3 andrebbero convertite prima di importare i vecchi dati degli acquari.</translation>
    </message>
    <message>
        <source>Image for &quot;%1/%2&quot; was not found, please load it again.</source>
        <translation>Immagine per &quot;%1/%2&quot; non trovata, caricala di nuovo.</translation>
    </message>
    <message>
        <source>ab Byte %1 nicht lesbar; %2 von %3 Einträgen vollständig</source>
        <translation>illeggibile dal byte %1; %2 voci su %3 complete</translation>
    </message>
    <message>
        <source>Die Korvane 3-Datei ist beschädigt (%1).</source>
        <translation>Il file di Korvane 3 è danneggiato (%1).</translation>
    </message>
    <message>
        <source>Die Korvane 3-Datei &quot;%1&quot; ist beschädigt (%2).</source>
        <translation>Il file di Korvane 3 &quot;%1&quot; è danneggiato (%2).</translation>
    </message>
    <message>
        <source>This is a new fileversion. Please update Korvane</source>
        <translation>Questa è una nuova versione del file. Aggiorna Korvane</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; kann nicht geöffnet werden: %2</source>
        <translation>Impossibile aprire il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht geschrieben werden: %2</source>
        <translation>Impossibile scrivere il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht kopiert werden: %2</source>
        <translation>Impossibile copiare il file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht umbenannt werden.</source>
        <translation>Impossibile rinominare il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Terminplan übernehmen</source>
        <translation>Applica il piano degli appuntamenti</translation>
    </message>
    <message>
        <source>Termine für alle Aquarien ersetzen (nicht rückgängig zu machen)</source>
        <translation>Sostituisci gli appuntamenti di tutti gli acquari (non annullabile)</translation>
    </message>
    <message>
        <source>Aquariumdaten ändern</source>
        <translation>Modifica dati dell&apos;acquario</translation>
    </message>
    <message>
        <source>Text mit Trennzeichen (CSV)</source>
        <translation>Testo con separatori (CSV)</translation>
    </message>
    <message>
        <source>Text mit Tabulatoren</source>
        <translation>Testo con tabulazioni</translation>
    </message>
    <message>
        <source>HTML-Seite</source>
        <translation>Pagina HTML</translation>
    </message>
    <message>
        <source>Tabellenkalkulation (XLSX)</source>
        <translation>Foglio di calcolo (XLSX)</translation>
    </message>
    <message>
        <source>SYLK</source>
        <translation>SYLK</translation>
    </message>
    <message>
        <source>DIF</source>
        <translation>DIF</translation>
    </message>
    <message>
        <source>WKS-Tabelle</source>
        <translation>Foglio WKS</translation>
    </message>
    <message>
        <source>Quattro (WQ1)</source>
        <translation>Quattro (WQ1)</translation>
    </message>
    <message>
        <source>SQL-Befehle</source>
        <translation>Comandi SQL</translation>
    </message>
    <message>
        <source>XML</source>
        <translation>XML</translation>
    </message>
    <message>
        <source>Textverarbeitung (RTF)</source>
        <translation>Elaborazione testi (RTF)</translation>
    </message>
    <message>
        <source>SPSS (SAV)</source>
        <translation>SPSS (SAV)</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>LDIF</source>
        <translation>LDIF</translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht angelegt werden.</source>
        <translation>Impossibile creare il file PDF.</translation>
    </message>
    <message>
        <source>Die PDF-Datei konnte nicht geschrieben werden.</source>
        <translation>Impossibile scrivere il file PDF.</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
    <message>
        <source>Die SPSS-Datei konnte nicht geschrieben werden: %1</source>
        <translation>Impossibile scrivere il file SPSS: %1</translation>
    </message>
    <message>
        <source>Die Tabelle ist für dieses Dateiformat zu groß.</source>
        <translation>La tabella è troppo grande per questo formato di file.</translation>
    </message>
    <message>
        <source>Die XLSX-Datei konnte nicht geschrieben werden: %1</source>
        <translation>Impossibile scrivere il file XLSX: %1</translation>
    </message>
    <message>
        <source>Ausdruck vom %1</source>
        <translation>Stampato il %1</translation>
    </message>
    <message>
        <source>Unbekanntes Ausgabeformat: &quot;%1&quot; (PDF, HTML, ODT oder TXT)</source>
        <translation>Formato di uscita sconosciuto: &quot;%1&quot; (PDF, HTML, ODT o TXT)</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Keine Notizen</source>
        <translation>Nessuna nota</translation>
    </message>
    <message>
        <source>Osmosewasser</source>
        <translation>Acqua osmotica</translation>
    </message>
    <message>
        <source>Alle Aquarien</source>
        <translation>Tutti gli acquari</translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation>Nessun appuntamento trovato</translation>
    </message>
    <message>
        <source>Soll dieses Konto wirklich gelöscht werden?<byte value="xd"/>
Bitte bedenken Sie: Dieses Konto wurde bereits verwendet, wenn es gelöscht wird<byte value="xd"/>
werden alle bisher erfassten Ein- und Ausgaben auf diesem Konto dem Konto &quot;Unbekannt&quot; zugeordnet</source>
        <translation>Eliminare davvero questo conto?<byte value="xd"/>
Attenzione: questo conto è già stato usato; se viene eliminato,<byte value="xd"/>
tutte le entrate e uscite registrate finora su questo conto passeranno al conto &quot;Sconosciuto&quot;</translation>
    </message>
    <message>
        <source>Soll dieses Konto gelöscht werden?</source>
        <translation>Eliminare questo conto?</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Mittelwert</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Alter</source>
        <translation>Età</translation>
    </message>
    <message>
        <source>Lat. Name</source>
        <translation>Nome lat.</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Nome comune</translation>
    </message>
    <message>
        <source>Gesamtpreis</source>
        <translation>Prezzo totale</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Zuchtst.</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Specie</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation>Entrate</translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Conto</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrati</translation>
    </message>
    <message>
        <source>Einnahmen / Ausgaben</source>
        <translation>Entrate / Uscite</translation>
    </message>
    <message>
        <source>Aquarium Name: </source>
        <translation>Nome acquario: </translation>
    </message>
    <message>
        <source>Exportiert am:</source>
        <translation>Esportato il:</translation>
    </message>
    <message>
        <source> Tage</source>
        <translation> giorni</translation>
    </message>
    <message>
        <source> Woch.</source>
        <translation> sett.</translation>
    </message>
    <message>
        <source> Mon.</source>
        <translation> mesi</translation>
    </message>
    <message>
        <source> J.+</source>
        <translation> anni +</translation>
    </message>
    <message>
        <source>Messung vom %1-%2 : pH: %3, T: %4°C, LW: %5 µS</source>
        <translation>Misurazione del %1-%2: pH %3, T %4°C, cond. %5 µS</translation>
    </message>
    <message>
        <source>Messung Aqcontrol</source>
        <translation>Misurazione Aqcontrol</translation>
    </message>
    <message>
        <source>Automatische Messung</source>
        <translation>Misurazione automatica</translation>
    </message>
</context>
<context>
    <name>PrintCommands</name>
    <message>
        <source>Es wurde keine Messwerte ausgewählt, es ist daher kein Druck möglich</source>
        <translation>Non è stato selezionato alcun valore misurato, quindi non è possibile stampare</translation>
    </message>
</context>
<context>
    <name>PrintRunner</name>
    <message>
        <source>Keine Reportdatei gefunden</source>
        <translation>Nessun file di report trovato</translation>
    </message>
    <message>
        <source>Der Report &quot;%1&quot; fehlt in der Reportdatei.</source>
        <translation>Il report &quot;%1&quot; manca nel file di report.</translation>
    </message>
</context>
<context>
    <name>SpeciesList</name>
    <message>
        <source>Nr</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation>Nome comune</translation>
    </message>
</context>
<context>
    <name>korvane::ui::NumberCellGuard</name>
    <message>
        <source>%1 ist keine Zahl, bitte korrigieren Sie die eingabe</source>
        <translation>%1 non è un numero, correggi il valore inserito</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAccessRightsPage</name>
    <message>
        <source>Zugriff gewähren &gt;</source>
        <translation>Concedi accesso &gt;</translation>
    </message>
    <message>
        <source>&lt; Zugriff entziehen</source>
        <translation>&lt; Revoca accesso</translation>
    </message>
    <message>
        <source>Benutzer dieses Computers:</source>
        <translation>Utenti di questo computer:</translation>
    </message>
    <message>
        <source>Benutzer mit Zugriffsrechten:</source>
        <translation>Utenti con diritti di accesso:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TAnimalDetails</name>
    <message>
        <source>Kategorie</source>
        <translation>Categoria</translation>
    </message>
    <message>
        <source>Name (L)</source>
        <translation>Nome (L)</translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation>Nome (C)</translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation>Sinonimo</translation>
    </message>
    <message>
        <source>Fam (L)</source>
        <translation>Fam. (L)</translation>
    </message>
    <message>
        <source>Fam (D)</source>
        <translation>Fam. (C)</translation>
    </message>
    <message>
        <source>Unterfam. (L)</source>
        <translation>Sottofam. (L)</translation>
    </message>
    <message>
        <source>Unterfam. (D)</source>
        <translation>Sottofam. (C)</translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation>Mantenimento</translation>
    </message>
    <message>
        <source>Minimale Beckenlänge </source>
        <translation>Lunghezza minima della vasca </translation>
    </message>
    <message>
        <source>Länge </source>
        <translation>Lunghezza </translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>WR</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Paar</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation>Dimorfismo</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Particolarità</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TApplianceDialog</name>
    <message>
        <source>Einsatzdatum</source>
        <translation>Data di messa in uso</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>pz.</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>lm/W</source>
        <translation>lm/W</translation>
    </message>
    <message>
        <source>Verbrauch</source>
        <translation>Consumo</translation>
    </message>
    <message>
        <source>W</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>Ore di accensione</translation>
    </message>
    <message>
        <source>h / Tag</source>
        <translation>h / giorno</translation>
    </message>
    <message>
        <source>Wechselintervall</source>
        <translation>Intervallo di sostituzione</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Wechseltermine berechnen</source>
        <translation>Calcola le scadenze di sostituzione</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Filterdaten</source>
        <translation>Dati del filtro</translation>
    </message>
    <message>
        <source>Beleuchtungsdaten</source>
        <translation>Dati dell&apos;illuminazione</translation>
    </message>
    <message>
        <source>Pumpendaten</source>
        <translation>Dati della pompa</translation>
    </message>
    <message>
        <source>Heizerdaten</source>
        <translation>Dati del riscaldatore</translation>
    </message>
    <message>
        <source>Daten eines zusätzlichen Gerätes</source>
        <translation>Dati di un apparecchio aggiuntivo</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TApplianceList</name>
    <message>
        <source>Nr</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Leistung [lm/W]</source>
        <translation>Potenza [lm/W]</translation>
    </message>
    <message>
        <source>Leistung</source>
        <translation>Potenza</translation>
    </message>
    <message>
        <source>Verbrauch [W]</source>
        <translation>Consumo [W]</translation>
    </message>
    <message>
        <source>Einschaltzeit [h]</source>
        <translation>Accensione [h]</translation>
    </message>
    <message>
        <source>Wechsel [Tage]</source>
        <translation>Sostituzione [giorni]</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Scadenze</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Nach oben verschieben</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Nach unten verschieben</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Soll dieses Gerät gelöscht werden?</source>
        <translation>Eliminare questo apparecchio?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TBackupProgressForm</name>
    <message>
        <source>Vor einer Datensicherung müssen alle offenen Dateien geschlossen werden. Sollen die Aquarien geschlossen werden?</source>
        <translation>Prima di un backup tutti i file aperti devono essere chiusi. Chiudere gli acquari?</translation>
    </message>
    <message>
        <source>Datensicherung speichern unter</source>
        <translation>Salva backup come</translation>
    </message>
    <message>
        <source>Zip-compressed files (*.zip)</source>
        <translation>File compressi ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Datensicherung öffnen</source>
        <translation>Apri backup</translation>
    </message>
    <message>
        <source>Zip compressed files (*.zip)</source>
        <translation>File compressi ZIP (*.zip)</translation>
    </message>
    <message>
        <source>Datensicherung</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>Schliessen</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCO2BubbleForm</name>
    <message>
        <source>CO2-Blasen Rechner</source>
        <translation>Calcolo bolle di CO2</translation>
    </message>
    <message>
        <source>Beckeninhalt</source>
        <translation>Volume della vasca</translation>
    </message>
    <message>
        <source>Karbonathärte</source>
        <translation>Durezza carbonatica</translation>
    </message>
    <message>
        <source>Blasen / Min</source>
        <translation>Bolle / min</translation>
    </message>
    <message>
        <source>Achtung: Dieser Rechner berechnet einen Schätzwert um bei einem gegebenen Volumen und Karbonathärte einen ausreichenden CO2-Gehalt zu erhalten. Diese Werte gelten für Süßwasser und sind nicht exakt, da je nach Pflanzenwuchs und anderen Bedingungen diese Werte bei jedem Becken anders sein können.</source>
        <translation>Attenzione: questo calcolatore fornisce una stima per ottenere un contenuto di CO2 sufficiente con un dato volume e una data durezza carbonatica. I valori valgono per l&apos;acqua dolce e non sono esatti, perché a seconda della crescita delle piante e di altre condizioni possono variare da vasca a vasca.</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCO2Form</name>
    <message>
        <source>CO2-Rechner</source>
        <translation>Calcolo CO2</translation>
    </message>
    <message>
        <source>pH-Wert:</source>
        <translation>Valore pH:</translation>
    </message>
    <message>
        <source>Karbonathärte:</source>
        <translation>Durezza carbonatica:</translation>
    </message>
    <message>
        <source>CO2-Gehalt:</source>
        <translation>Contenuto di CO2:</translation>
    </message>
    <message>
        <source>mg/l</source>
        <translation>mg/l</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerImportDialog</name>
    <message>
        <source>Messwert-Import von Aquacontrol-Profiline</source>
        <translation>Importazione valori misurati da Aquacontrol-Profiline</translation>
    </message>
    <message>
        <source>Fortschritt</source>
        <translation>Avanzamento</translation>
    </message>
    <message>
        <source>Ergebnis</source>
        <translation>Risultato</translation>
    </message>
    <message>
        <source>Nicht lesbare Zeilen (werden nicht importiert): %1</source>
        <translation>Righe illeggibili (non vengono importate): %1</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importa</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Messwerte des Aquacontrol öffnen</source>
        <translation>Apri i valori misurati dell&apos;Aquacontrol</translation>
    </message>
    <message>
        <source>Aquacontrol-Messwerte (*.csv *.txt)</source>
        <translation>Valori misurati Aquacontrol (*.csv *.txt)</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)</source>
        <translation>Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Die Datei &quot;%1&quot; konnte nicht gelesen werden.</source>
        <translation>Impossibile leggere il file &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Messwerte importieren</source>
        <translation>Importa valori misurati</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerPanel</name>
    <message>
        <source>Geräte-Kennung:</source>
        <translation>Codice dispositivo:</translation>
    </message>
    <message>
        <source>&amp;Ermitteln</source>
        <translation>&amp;Rileva</translation>
    </message>
    <message>
        <source>&amp;Parameter einstellen</source>
        <translation>Imposta &amp;parametri</translation>
    </message>
    <message>
        <source>Neues Modul gefunden, Kennung:</source>
        <translation>Trovato un nuovo modulo, codice:</translation>
    </message>
    <message>
        <source>Einstellungen wurden im Aquacontrol gespeichert!</source>
        <translation>Impostazioni salvate nell&apos;Aquacontrol!</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TControllerSettingsDialog</name>
    <message>
        <source>Aquacontrol Einstellung</source>
        <translation>Impostazioni Aquacontrol</translation>
    </message>
    <message>
        <source>Messwertübertragung</source>
        <translation>Trasmissione valori</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>Zeitschaltmodul</source>
        <translation>Modulo timer</translation>
    </message>
    <message>
        <source>DCF-Uhr</source>
        <translation>Orologio DCF</translation>
    </message>
    <message>
        <source>Sensorik-Modul</source>
        <translation>Modulo sensori</translation>
    </message>
    <message>
        <source>Sonnenauf- / untergang</source>
        <translation>Alba / tramonto</translation>
    </message>
    <message>
        <source>Pumpen-Modul</source>
        <translation>Modulo pompe</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Allarme</translation>
    </message>
    <message>
        <source>Kindersicherung</source>
        <translation>Blocco bambini</translation>
    </message>
    <message>
        <source>Energiezähler</source>
        <translation>Contatore energia</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Speicherintervall:</source>
        <translation>Intervallo di memorizzazione:</translation>
    </message>
    <message>
        <source>Minuten</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>Übertragen der gesammelten Messwerte </source>
        <translation>Trasferimento dei valori raccolti </translation>
    </message>
    <message>
        <source>Bei jedem Öffnen der Aquariumdatei</source>
        <translation>A ogni apertura del file dell&apos;acquario</translation>
    </message>
    <message>
        <source>Manuell</source>
        <translation>Manuale</translation>
    </message>
    <message>
        <source>Zuordnung Aquacontrol-Messwerte zu Messwerteintrag</source>
        <translation>Assegnazione valori Aquacontrol alle misurazioni</translation>
    </message>
    <message>
        <source>Zuordnen zu:</source>
        <translation>Assegna a:</translation>
    </message>
    <message>
        <source>Soll-Temperatur Tag</source>
        <translation>Temperatura desiderata giorno</translation>
    </message>
    <message>
        <source>Soll-Temperatur Nacht</source>
        <translation>Temperatura desiderata notte</translation>
    </message>
    <message>
        <source>Hysterese</source>
        <translation>Isteresi</translation>
    </message>
    <message>
        <source>Kühlaggregat verwenden bei Übertemperatur-Alarm</source>
        <translation>Usa il refrigeratore in caso di allarme sovratemperatura</translation>
    </message>
    <message>
        <source>Schaltpaar</source>
        <translation>Fascia oraria</translation>
    </message>
    <message>
        <source>Montag</source>
        <translation>Lunedì</translation>
    </message>
    <message>
        <source>Dienstag</source>
        <translation>Martedì</translation>
    </message>
    <message>
        <source>Mittwoch</source>
        <translation>Mercoledì</translation>
    </message>
    <message>
        <source>Donnerstag</source>
        <translation>Giovedì</translation>
    </message>
    <message>
        <source>Freitag</source>
        <translation>Venerdì</translation>
    </message>
    <message>
        <source>Samstag</source>
        <translation>Sabato</translation>
    </message>
    <message>
        <source>Sonntag</source>
        <translation>Domenica</translation>
    </message>
    <message>
        <source>Wochentage</source>
        <translation>Giorni della settimana</translation>
    </message>
    <message>
        <source>Einschaltzeit</source>
        <translation>Accensione</translation>
    </message>
    <message>
        <source>Ausschaltzeit</source>
        <translation>Spegnimento</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtro</translation>
    </message>
    <message>
        <source>Wiedereinschaltzeit:</source>
        <translation>Riaccensione dopo:</translation>
    </message>
    <message>
        <source>Luft 1</source>
        <translation>Aria 1</translation>
    </message>
    <message>
        <source>Luft 2</source>
        <translation>Aria 2</translation>
    </message>
    <message>
        <source>Zusammen schalten mit</source>
        <translation>Commuta insieme a</translation>
    </message>
    <message>
        <source>DCF-Uhr verwenden</source>
        <translation>Usa l&apos;orologio DCF</translation>
    </message>
    <message>
        <source>Aquacontrol-Zeit mit Systemzeit abgleichen</source>
        <translation>Sincronizza l&apos;ora dell&apos;Aquacontrol con l&apos;ora di sistema</translation>
    </message>
    <message>
        <source>pH-Regelung</source>
        <translation>Regolazione pH</translation>
    </message>
    <message>
        <source>pH-Sollwert</source>
        <translation>pH desiderato</translation>
    </message>
    <message>
        <source>pH-Regelung EIN</source>
        <translation>Regolazione pH attiva</translation>
    </message>
    <message>
        <source>(Schaltprogramm für LUFT 2 wird damit deaktiviert)</source>
        <translation>(disattiva il programma di commutazione per ARIA 2)</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Aktueller pH-Wert</source>
        <translation>pH attuale</translation>
    </message>
    <message>
        <source>Aktueller Temperaturwert</source>
        <translation>Temperatura attuale</translation>
    </message>
    <message>
        <source>Aktueller Leitwert</source>
        <translation>Conducibilità attuale</translation>
    </message>
    <message>
        <source>Aktueller RedOx-Wert</source>
        <translation>RedOx attuale</translation>
    </message>
    <message>
        <source>Zeitdauer für Sonnenaufgang: </source>
        <translation>Durata dell&apos;alba: </translation>
    </message>
    <message>
        <source>Zeitdauer für Sonnenuntergang: </source>
        <translation>Durata del tramonto: </translation>
    </message>
    <message>
        <source>(0 schaltet die Funktion ab)</source>
        <translation>(0 disattiva la funzione)</translation>
    </message>
    <message>
        <source>Zeitdauer für Intervallfunktion: </source>
        <translation>Durata della funzione a intervalli: </translation>
    </message>
    <message>
        <source>Temperaturalarm</source>
        <translation>Allarme temperatura</translation>
    </message>
    <message>
        <source>Temperaturalarm ein</source>
        <translation>Allarme temperatura attivo</translation>
    </message>
    <message>
        <source>Alarmfenster: </source>
        <translation>Finestra di allarme: </translation>
    </message>
    <message>
        <source>Wasseralarm</source>
        <translation>Allarme acqua</translation>
    </message>
    <message>
        <source>Wasseralarm ein</source>
        <translation>Allarme acqua attivo</translation>
    </message>
    <message>
        <source>Pincode</source>
        <translation>Codice PIN</translation>
    </message>
    <message>
        <source>Stromverbrauch bisher</source>
        <translation>Consumo elettrico finora</translation>
    </message>
    <message>
        <source>Wert zurücksetzen</source>
        <translation>Azzera valore</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostAccountForm</name>
    <message>
        <source>Kostenkonten bearbeiten</source>
        <translation>Modifica conti di spesa</translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation>Nome del conto</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Kontonummer</source>
        <translation>Numero del conto</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Diese Kontonummer wird bereits verwendet!</source>
        <translation>Questo numero di conto è già in uso!</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostAccountPicker</name>
    <message>
        <source>Kostenkonto bestimmen</source>
        <translation>Scegli il conto</translation>
    </message>
    <message>
        <source>Konto übernehmen</source>
        <translation>Applica conto</translation>
    </message>
    <message>
        <source>Sonstiges Konto</source>
        <translation>Altro conto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostItemEditForm</name>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Conto</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>CostItemEditform: Worktank is not assigned!</source>
        <translation>Voce di spesa: nessun acquario assegnato!</translation>
    </message>
    <message>
        <source>Worktank (Costitemeditform) is not assigned!</source>
        <translation>Nessun acquario assegnato (voce di spesa)!</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostPeriodDialog</name>
    <message>
        <source>Einnahmen und Ausgaben ausdrucken</source>
        <translation>Stampa entrate e uscite</translation>
    </message>
    <message>
        <source>Einträge drucken </source>
        <translation>Stampa voci </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TCostsPage</name>
    <message>
        <source>Einnahmen</source>
        <translation>Entrate</translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Summe</source>
        <translation>Importo</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Conto</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation>Modifica entrate</translation>
    </message>
    <message>
        <source>Ausgaben bearbeiten</source>
        <translation>Modifica uscite</translation>
    </message>
    <message>
        <source>Error: Index of Incomelist out of range</source>
        <translation>Errore: indice della lista entrate fuori intervallo</translation>
    </message>
    <message>
        <source>Error: Index of Expenselist out of range</source>
        <translation>Errore: indice della lista uscite fuori intervallo</translation>
    </message>
    <message>
        <source>Soll dieser Einnahmen-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation>Eliminare questa entrata del %1 (%2 %3) con tutti i dati?</translation>
    </message>
    <message>
        <source>Soll dieser Ausgaben-Eintrag vom %1 (%2 %3) mit allen Daten gelöscht werden?</source>
        <translation>Eliminare questa uscita del %1 (%2 %3) con tutti i dati?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbPicturePanel</name>
    <message>
        <source>Bild in Originalgröße betrachten</source>
        <translation>Mostra l&apos;immagine a grandezza originale</translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbRecordEditor</name>
    <message>
        <source>Fishdatenbank bearbeiten</source>
        <translation>Modifica database pesci</translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank bearbeiten</source>
        <translation>Modifica database invertebrati</translation>
    </message>
    <message>
        <source>Pflanzendatenbank bearbeiten</source>
        <translation>Modifica database piante</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Bild entfernen</source>
        <translation>Rimuovi immagine</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation>Tutte (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>JPG Bild (*.jpg)</source>
        <translation>Immagine JPG (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Bild (*.jpeg)</source>
        <translation>Immagine JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Das Bild konnte nicht in den Bilderordner kopiert werden:
%1</source>
        <translation>Impossibile copiare l&apos;immagine nella cartella delle immagini:
%1</translation>
    </message>
    <message>
        <source>Bitte tragen Sie bei den Wasserwerten nur Zahlen ein.</source>
        <translation>Inserisci solo numeri nei valori dell&apos;acqua.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbSearchDialog</name>
    <message>
        <source>Volltextsuche</source>
        <translation>Ricerca nel testo</translation>
    </message>
    <message>
        <source>Parametersuche</source>
        <translation>Ricerca per parametri</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Suche nach</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>&amp;Alle Felder</source>
        <translation>&amp;Tutti i campi</translation>
    </message>
    <message>
        <source>&amp;Keine Felder</source>
        <translation>&amp;Nessun campo</translation>
    </message>
    <message>
        <source>S&amp;uchen</source>
        <translation>C&amp;erca</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDbValueGrid</name>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDeleteReasonForm</name>
    <message>
        <source>Besatz wurde bearbeitet - Ein Ereignis kann erzeugt werden.</source>
        <translation>La popolazione è stata modificata: si può creare un evento.</translation>
    </message>
    <message>
        <source>Grund für das Hinzufügen</source>
        <translation>Motivo dell&apos;aggiunta</translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation>Motivi dell&apos;eliminazione</translation>
    </message>
    <message>
        <source>Neukauf (Ein Kostenereignis wird angelegt)</source>
        <translation>Nuovo acquisto (viene creato un evento di spesa)</translation>
    </message>
    <message>
        <source>Zuchterfolg (Ein Zuchterfolg-Ereignis wird angelegt)</source>
        <translation>Riproduzione riuscita (viene creato un evento di riproduzione)</translation>
    </message>
    <message>
        <source>Keine Angabe (Ein Neubesatz-Ereignis wird angelegt)</source>
        <translation>Nessuna indicazione (viene creato un evento di nuova immissione)</translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation>Decesso</translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation>Venduto</translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation>Scambiato</translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation>Regalato</translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation>Altro motivo</translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation>In caso di vendita inserisci qui il ricavo:</translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation>Ulteriori informazioni su questa operazione</translation>
    </message>
    <message>
        <source>Datum des Ereignisses</source>
        <translation>Data dell&apos;evento</translation>
    </message>
    <message>
        <source>(Dieses Datum wird für den Ereigniseintrag verwendet)</source>
        <translation>(Questa data viene usata per la voce dell&apos;evento)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;kein Ereignis erzeugen</source>
        <translation>&amp;Nessun evento</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TDueAlertForm</name>
    <message>
        <source>Korvane Termine - Erinnerung</source>
        <translation>Appuntamenti Korvane - Promemoria</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Fällig</source>
        <translation>Scadenza</translation>
    </message>
    <message>
        <source>&amp;Schließen</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>Gefundene Termine für die nächsten %1 Tage</source>
        <translation>Appuntamenti trovati per i prossimi %1 giorni</translation>
    </message>
    <message>
        <source>Heute</source>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>In %1 Tagen</source>
        <translation>Tra %1 giorni</translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation>Nessun appuntamento trovato</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit des Eintrags</source>
        <translation>Data e ora della voce</translation>
    </message>
    <message>
        <source>Name dieses Eintrags:</source>
        <translation>Nome di questa voce:</translation>
    </message>
    <message>
        <source>Bemerkungen</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Messwert</source>
        <translation>Valore misurato</translation>
    </message>
    <message>
        <source>Pflege und Messwerte</source>
        <translation>Cura e misurazioni</translation>
    </message>
    <message>
        <source>Bilder zu diesem Ereignis</source>
        <translation>Immagini di questo evento</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Es wurden noch keine Ereignisse in den Einstellungen angelegt.</source>
        <translation>Nelle impostazioni non è stato ancora creato alcun evento.</translation>
    </message>
    <message>
        <source>Es wurde etwas verkauft, soll ein Eintrag bei den Einnahmen vorgenommen werden?</source>
        <translation>È stato venduto qualcosa: registrare una voce nelle entrate?</translation>
    </message>
    <message>
        <source>Einnahmen bearbeiten</source>
        <translation>Modifica entrate</translation>
    </message>
    <message>
        <source>Soll dieses Benutzerereignis gelöscht werden?</source>
        <translation>Eliminare questo evento personalizzato?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventFilterDialog</name>
    <message>
        <source>Ereignis-Suche </source>
        <translation>Ricerca eventi </translation>
    </message>
    <message>
        <source>Ereignis-Suche</source>
        <translation>Ricerca eventi</translation>
    </message>
    <message>
        <source>Einträge mit diesen Ereignissen suchen:</source>
        <translation>Cerca voci con questi eventi:</translation>
    </message>
    <message>
        <source>Verknüpfung:</source>
        <translation>Collegamento:</translation>
    </message>
    <message>
        <source>und (alle gewählten Ereignisse)</source>
        <translation>e (tutti gli eventi scelti)</translation>
    </message>
    <message>
        <source>oder (eines der gewählten Ereignisse)</source>
        <translation>o (uno degli eventi scelti)</translation>
    </message>
    <message>
        <source>Einträge mit diesem Text suchen:</source>
        <translation>Cerca voci con questo testo:</translation>
    </message>
    <message>
        <source>Nur im Zeitraum suchen</source>
        <translation>Cerca solo nel periodo</translation>
    </message>
    <message>
        <source>Von:</source>
        <translation>Dal:</translation>
    </message>
    <message>
        <source>Bis:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>Suchen</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventKindForm</name>
    <message>
        <source>Benutzerereignis</source>
        <translation>Evento personalizzato</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Mit Wertangabe</source>
        <translation>Con valore</translation>
    </message>
    <message>
        <source>In Statistik anzeigen</source>
        <translation>Mostra nelle statistiche</translation>
    </message>
    <message>
        <source>Statistiksymbol</source>
        <translation>Simbolo nelle statistiche</translation>
    </message>
    <message>
        <source>Symbole können in den Programmeinstellungen (Ereignissymbole) hinzugefügt werden.</source>
        <translation>I simboli si possono aggiungere nelle impostazioni del programma (Simboli eventi).</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventPeriodDialog</name>
    <message>
        <source>Datumsbereich wählen</source>
        <translation>Scegli il periodo</translation>
    </message>
    <message>
        <source>Ereignisse drucken von</source>
        <translation>Stampa eventi dal</translation>
    </message>
    <message>
        <source>Ereignisse drucken</source>
        <translation>Stampa eventi</translation>
    </message>
    <message>
        <source>Letztes Datum merken</source>
        <translation>Ricorda l&apos;ultima data</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TEventsPage</name>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Zeit</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Ereignisfilter</source>
        <translation>Filtro eventi</translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmten Ereignissen</source>
        <translation>Filtra l&apos;elenco per voci con determinati eventi</translation>
    </message>
    <message>
        <source>Textfilter</source>
        <translation>Filtro testo</translation>
    </message>
    <message>
        <source>Filtert die Liste nach Einträgen mit bestimmtem Text</source>
        <translation>Filtra l&apos;elenco per voci con un determinato testo</translation>
    </message>
    <message>
        <source>Filter entfernen</source>
        <translation>Rimuovi filtro</translation>
    </message>
    <message>
        <source>Löscht den Filter und zeigt alle Einträge an</source>
        <translation>Rimuove il filtro e mostra tutte le voci</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>&amp;Verbinden</source>
        <translation>&amp;Unisci</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>&amp;Ereignisse Drucken</source>
        <translation>Stampa &amp;eventi</translation>
    </message>
    <message>
        <source>&amp;Messwerte drucken</source>
        <translation>Stampa &amp;valori misurati</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Keine Ereignisse mit diesen Parametern gefunden</source>
        <translation>Nessun evento trovato con questi parametri</translation>
    </message>
    <message>
        <source>Soll dieses Ereignis vom %1 mit allen Daten gelöscht werden?</source>
        <translation>Eliminare questo evento del %1 con tutti i dati?</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TExportDialog</name>
    <message>
        <source>Tabellen exportieren</source>
        <translation>Esporta tabelle</translation>
    </message>
    <message>
        <source>Tabellen</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Valori misurati</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrati</translation>
    </message>
    <message>
        <source>Ein- / Ausgaben</source>
        <translation>Entrate / Uscite</translation>
    </message>
    <message>
        <source>%1 (*.%2)</source>
        <translation>%1 (*.%2)</translation>
    </message>
    <message>
        <source>Zwischenablage</source>
        <translation>Appunti</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Durchsuchen...</source>
        <translation>Sfoglia...</translation>
    </message>
    <message>
        <source>Datei:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Exportieren</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esportazione</translation>
    </message>
    <message>
        <source>Bitte wählen Sie mindestens eine Tabelle aus.</source>
        <translation>Scegli almeno una tabella.</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Datei an.</source>
        <translation>Indica un file.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFDB_Searchform</name>
    <message>
        <source>Suchen</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation>Nome comune</translation>
    </message>
    <message>
        <source>Familie Latein</source>
        <translation>Famiglia (latino)</translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation>Famiglia (comune)</translation>
    </message>
    <message>
        <source>Synonym</source>
        <translation>Sinonimo</translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Geschlechtsunt.</source>
        <translation>Dimorfismo</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Sozialverhalten</source>
        <translation>Comportamento sociale</translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation>Mantenimento</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Particolarità</translation>
    </message>
    <message>
        <source>Minimale Beckenlänge</source>
        <translation>Lunghezza minima della vasca</translation>
    </message>
    <message>
        <source>Fischlänge</source>
        <translation>Lunghezza del pesce</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>a</translation>
    </message>
    <message>
        <source>WR</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Paar</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation>Singolo</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TFishEditForm</name>
    <message>
        <source>Tierdaten</source>
        <translation>Dati dell&apos;animale</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Geschlechtsunterschiede</source>
        <translation>Dimorfismo</translation>
    </message>
    <message>
        <source>Futter</source>
        <translation>Alimentazione</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Verhaltensweise / Soziales</source>
        <translation>Comportamento</translation>
    </message>
    <message>
        <source>Haltung</source>
        <translation>Mantenimento</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Particolarità</translation>
    </message>
    <message>
        <source>Wasserregion</source>
        <translation>Zona d&apos;acqua</translation>
    </message>
    <message>
        <source>Oben</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Unten</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Schwarm</source>
        <translation>Branco</translation>
    </message>
    <message>
        <source>Paar</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>Einzel</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Haltung</source>
        <translation>Valori dell&apos;acqua per un mantenimento ottimale</translation>
    </message>
    <message>
        <source>Wasserwerte für Zucht</source>
        <translation>Valori dell&apos;acqua per la riproduzione</translation>
    </message>
</context>
<context>
    <name>korvane::ui::THardnessForm</name>
    <message>
        <source>Wasserhärte und Leitwert-Rechner</source>
        <translation>Calcolo durezza e conducibilità</translation>
    </message>
    <message>
        <source>Nach Härtegrad</source>
        <translation>Per durezza</translation>
    </message>
    <message>
        <source>Härte Ausgangswasser</source>
        <translation>Durezza acqua di partenza</translation>
    </message>
    <message>
        <source>Härte Osmosewasser</source>
        <translation>Durezza acqua osmotica</translation>
    </message>
    <message>
        <source>Gesamtmenge</source>
        <translation>Quantità totale</translation>
    </message>
    <message>
        <source>Soll-Härtegrad</source>
        <translation>Durezza desiderata</translation>
    </message>
    <message>
        <source>Bedingung für Berechnung:</source>
        <translation>Condizione per il calcolo:</translation>
    </message>
    <message>
        <source>Soll-Härte &gt; Härte Osmosewasser </source>
        <translation>Durezza desiderata &gt; durezza acqua osmotica </translation>
    </message>
    <message>
        <source>Härte Ausgangswasser &gt; Härte Osmosewasser</source>
        <translation>Durezza acqua di partenza &gt; durezza acqua osmotica</translation>
    </message>
    <message>
        <source>Nach Leitwert</source>
        <translation>Per conducibilità</translation>
    </message>
    <message>
        <source>Leitwert Ausgangswasser</source>
        <translation>Conducibilità acqua di partenza</translation>
    </message>
    <message>
        <source>Leitwert Osmosewasser</source>
        <translation>Conducibilità acqua osmotica</translation>
    </message>
    <message>
        <source>Soll-Leitwert </source>
        <translation>Conducibilità desiderata </translation>
    </message>
    <message>
        <source>Soll-Leitwert  &gt; Leitwert Osmosewasser </source>
        <translation>Conducibilità desiderata  &gt; conducibilità acqua osmotica </translation>
    </message>
    <message>
        <source>Leitwert Ausgangswasser &gt; Leitwert Osmosewasser</source>
        <translation>Conducibilità acqua di partenza &gt; conducibilità acqua osmotica</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Ergebnis: Mischen Sie </source>
        <translation>Risultato: miscela </translation>
    </message>
    <message>
        <source>Ausgangswasser mit</source>
        <translation>acqua di partenza con</translation>
    </message>
    <message>
        <source>Osmosewasser</source>
        <translation>acqua osmotica</translation>
    </message>
</context>
<context>
    <name>korvane::ui::THelpWindow</name>
    <message>
        <source>Korvane Hilfe</source>
        <translation>Guida di Korvane</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Sommario</translation>
    </message>
    <message>
        <source>Suchen nach:</source>
        <translation>Cerca:</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Gesuchte Wörter:</source>
        <translation>Parole da cercare:</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>Suche</source>
        <translation>Ricerca</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigazione</translation>
    </message>
    <message>
        <source>Zurück</source>
        <translation>Indietro</translation>
    </message>
    <message>
        <source>Vorwärts</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Startseite</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Korvane Hilfe&lt;/h2&gt;&lt;p&gt;Die Hilfedatei %1 wurde nicht gefunden.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Guida di Korvane&lt;/h2&gt;&lt;p&gt;Il file della guida %1 non è stato trovato.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Der Suchindex wird erstellt …</source>
        <translation>Creazione dell&apos;indice di ricerca …</translation>
    </message>
    <message>
        <source>Keine Seite enthält die gesuchten Wörter.</source>
        <translation>Nessuna pagina contiene le parole cercate.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TImportOldSettingsForm</name>
    <message>
        <source>Import alter Einstellungen</source>
        <translation>Importazione vecchie impostazioni</translation>
    </message>
    <message>
        <source>Es wurde eine Installation von Korvane 3 gefunden. Die Einstellungen, eigenen Ereignisse, Kostenkategorien, Datenbanken und Bilder können jetzt übernommen werden.</source>
        <translation>È stata trovata un&apos;installazione di Korvane 3. Ora è possibile riprendere impostazioni, eventi personalizzati, categorie di spesa, database e immagini.</translation>
    </message>
    <message>
        <source>Ordner der alten Version</source>
        <translation>Cartella della vecchia versione</translation>
    </message>
    <message>
        <source>Neuen Ordner auswählen</source>
        <translation>Scegli un&apos;altra cartella</translation>
    </message>
    <message>
        <source>Alle Aquariumdateiej (.kvn) konvertieren</source>
        <translation>Converti tutti i file degli acquari (.kvn)</translation>
    </message>
    <message>
        <source>Dieses Fenster nicht wieder anzeigen</source>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <source>START - Alte Einstellung jetzt konvertieren</source>
        <translation>AVVIA - Converti ora le vecchie impostazioni</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>&amp;Konvertierung abschliessen</source>
        <translation>&amp;Concludi la conversione</translation>
    </message>
    <message>
        <source>Pfad wählen</source>
        <translation>Scegli il percorso</translation>
    </message>
    <message>
        <source>Es wurden keine Daten in diesem Ordner gefunden die importiert werden können.</source>
        <translation>In questa cartella non sono stati trovati dati importabili.</translation>
    </message>
    <message>
        <source>Fertig!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>Die Konvertierung ist nicht vollständig. Sie wird beim nächsten Start wieder angeboten.</source>
        <translation>La conversione non è completa. Verrà riproposta al prossimo avvio.</translation>
    </message>
    <message>
        <source>Kosteneintrag aus der alten Version:</source>
        <translation>Voce di spesa della vecchia versione:</translation>
    </message>
    <message>
        <source>Diesem neuen Konto zuordnen:</source>
        <translation>Assegna a questo nuovo conto:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TIncExpForm</name>
    <message>
        <source>Einnahmen / Ausgaben Analyse</source>
        <translation>Analisi entrate / uscite</translation>
    </message>
    <message>
        <source>Konto</source>
        <translation>Conto</translation>
    </message>
    <message>
        <source>Einnahmen</source>
        <translation>Entrate</translation>
    </message>
    <message>
        <source>Ausgaben</source>
        <translation>Uscite</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMainForm</name>
    <message>
        <source>&amp;Neues Aquarium</source>
        <translation>&amp;Nuovo acquario</translation>
    </message>
    <message>
        <source>Aquarium Ö&amp;ffnen</source>
        <translation>&amp;Apri acquario</translation>
    </message>
    <message>
        <source>Aquarium &amp;Speichern</source>
        <translation>&amp;Salva acquario</translation>
    </message>
    <message>
        <source>Drucker einstellen</source>
        <translation>Impostazioni stampante</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Daten von Korvane 3 importieren</source>
        <translation>Importa dati da Korvane 3</translation>
    </message>
    <message>
        <source>Daten sichern</source>
        <translation>Esegui backup</translation>
    </message>
    <message>
        <source>Daten wiederherstellen</source>
        <translation>Ripristina dati</translation>
    </message>
    <message>
        <source>Korvane &amp;Beenden</source>
        <translation>&amp;Esci da Korvane</translation>
    </message>
    <message>
        <source>&amp;Ausschneiden</source>
        <translation>&amp;Taglia</translation>
    </message>
    <message>
        <source>&amp;Kopieren</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>&amp;Einfügen</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation>Database pesci</translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation>Database piante</translation>
    </message>
    <message>
        <source>Wirbellosen Datenbank</source>
        <translation>Database invertebrati</translation>
    </message>
    <message>
        <source>Namensdatenbank</source>
        <translation>Database dei nomi</translation>
    </message>
    <message>
        <source>Terminplaner</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Fällige Termine zeigen</source>
        <translation>Mostra appuntamenti in scadenza</translation>
    </message>
    <message>
        <source>30 Tage-Terminplan drucken</source>
        <translation>Stampa agenda di 30 giorni</translation>
    </message>
    <message>
        <source>CO2 Berechnen</source>
        <translation>Calcolo CO2</translation>
    </message>
    <message>
        <source>CO2-Blasen Berechnung</source>
        <translation>Calcolo bolle di CO2</translation>
    </message>
    <message>
        <source>Wasserhärte und Leitwert Berechnung</source>
        <translation>Calcolo durezza e conducibilità</translation>
    </message>
    <message>
        <source>Wassermischung Berechnung</source>
        <translation>Calcolo miscela d&apos;acqua</translation>
    </message>
    <message>
        <source>Mattenfilter Berechnung</source>
        <translation>Calcolo filtro a materassino</translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben aktuelles Aquarium</source>
        <translation>Entrate/uscite acquario attuale</translation>
    </message>
    <message>
        <source>Einnahmen/Ausgaben für alle Aquarien</source>
        <translation>Entrate/uscite di tutti gli acquari</translation>
    </message>
    <message>
        <source>Betriebskosten aktuelles Aquarium</source>
        <translation>Costi di esercizio acquario attuale</translation>
    </message>
    <message>
        <source>Betriebskosten für alle Aquarien</source>
        <translation>Costi di esercizio di tutti gli acquari</translation>
    </message>
    <message>
        <source>Sollwasserwerte aktuelles Aquarium</source>
        <translation>Valori dell&apos;acqua ideali acquario attuale</translation>
    </message>
    <message>
        <source>Ü&amp;berlappend</source>
        <translation>&amp;Sovrapponi</translation>
    </message>
    <message>
        <source>Hori&amp;zontal anordnen</source>
        <translation>Affianca &amp;orizzontalmente</translation>
    </message>
    <message>
        <source>&amp;Vertikal anordnen</source>
        <translation>Affianca &amp;verticalmente</translation>
    </message>
    <message>
        <source>&amp;Alle verkleinern</source>
        <translation>Riduci &amp;tutte a icona</translation>
    </message>
    <message>
        <source>Alle an&amp;ordnen</source>
        <translation>&amp;Disponi icone</translation>
    </message>
    <message>
        <source>Nächstes Fenster anzeigen</source>
        <translation>Finestra successiva</translation>
    </message>
    <message>
        <source>Korvane Hilfe anzeigen</source>
        <translation>Mostra la guida di Korvane</translation>
    </message>
    <message>
        <source>Korvane Homepage</source>
        <translation>Sito web di Korvane</translation>
    </message>
    <message>
        <source>Suche nach Programmupdate</source>
        <translation>Cerca aggiornamenti del programma</translation>
    </message>
    <message>
        <source>&amp;Info...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Neu öffnen</source>
        <translation>Apri recenti</translation>
    </message>
    <message>
        <source>Datensicherung</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>B&amp;earbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>Datenbanken</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Strumenti</translation>
    </message>
    <message>
        <source>Auswertungen</source>
        <translation>Analisi</translation>
    </message>
    <message>
        <source>&amp;Fenster</source>
        <translation>Fi&amp;nestra</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Über Korvane</source>
        <translation>Informazioni su Korvane</translation>
    </message>
    <message>
        <source>Werkzeugleiste</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Fensterauswahl</source>
        <translation>Scelta finestra</translation>
    </message>
    <message>
        <source>Diese Datei ist bereits geöffnet</source>
        <translation>Questo file è già aperto</translation>
    </message>
    <message>
        <source>Diese Datei existiert nicht</source>
        <translation>Questo file non esiste</translation>
    </message>
    <message>
        <source>Aquarium Öffnen</source>
        <translation>Apri acquario</translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation>File acquario Korvane (*.kvn)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Rückgängig</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>&amp;Rückgängig: %1</source>
        <translation>&amp;Annulla: %1</translation>
    </message>
    <message>
        <source>&amp;Wiederholen: %1</source>
        <translation>&amp;Ripeti: %1</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMatFilterForm</name>
    <message>
        <source>Mattenfilter Berechnung</source>
        <translation>Calcolo filtro a materassino</translation>
    </message>
    <message>
        <source>Beckeninhalt [Liter]</source>
        <translation>Volume della vasca [litri]</translation>
    </message>
    <message>
        <source>Anzahl der Umwälzungen pro Stunde [1/h]</source>
        <translation>Ricambi all&apos;ora [1/h]</translation>
    </message>
    <message>
        <source>Idealer Bereich: 1-2x pro Stunde</source>
        <translation>Intervallo ideale: 1-2 volte all&apos;ora</translation>
    </message>
    <message>
        <source>Durchflußgeschwindigkeit durch die Matte [cm/min]</source>
        <translation>Velocità di flusso attraverso il materassino [cm/min]</translation>
    </message>
    <message>
        <source>Idealer Bereich: 5-10 cm / Minute</source>
        <translation>Intervallo ideale: 5-10 cm / minuto</translation>
    </message>
    <message>
        <source>Fläche der Matte [cm²]</source>
        <translation>Superficie del materassino [cm²]</translation>
    </message>
    <message>
        <source>Mattenfläche in Relation zu:</source>
        <translation>Superficie del materassino in relazione a:</translation>
    </message>
    <message>
        <source>Pumpenleistung</source>
        <translation>Portata della pompa</translation>
    </message>
    <message>
        <source>Durchfluß</source>
        <translation>Flusso</translation>
    </message>
    <message>
        <source>Länge einer Seite:</source>
        <translation>Lunghezza di un lato:</translation>
    </message>
    <message>
        <source>Maß der Matte:</source>
        <translation>Misure del materassino:</translation>
    </message>
    <message>
        <source>Pumpleistung [ltr/h]</source>
        <translation>Portata della pompa [l/h]</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMeasurePeriodDialog</name>
    <message>
        <source>Messwerte drucken</source>
        <translation>Stampa valori misurati</translation>
    </message>
    <message>
        <source>Messwerte drucken ab</source>
        <translation>Stampa valori misurati dal</translation>
    </message>
    <message>
        <source>Letztes Datum merken</source>
        <translation>Ricorda l&apos;ultima data</translation>
    </message>
    <message>
        <source>Messwerte die gedruckt werden sollen (max. 13)</source>
        <translation>Valori misurati da stampare (max. 13)</translation>
    </message>
    <message>
        <source>Es können nur maximal 13 Messwerte gedruckt werden. Bitte wählen Sie maximal 13 aus.</source>
        <translation>Si possono stampare al massimo 13 valori misurati. Scegline al massimo 13.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TMeasurementKindPicker</name>
    <message>
        <source>Messwerteinstellung zuordnen</source>
        <translation>Assegna impostazione del valore misurato</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_EditForm</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Namensdaten ändern</source>
        <translation>Modifica dati del nome</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Nome comune</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TNDB_enterform</name>
    <message>
        <source>Keine Namensdatenbank gefunden</source>
        <translation>Nessun database dei nomi trovato</translation>
    </message>
    <message>
        <source>Fischnamen-Datenbank</source>
        <translation>Database dei nomi dei pesci</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation>Eliminare davvero la voce del database?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPDB_Searchform</name>
    <message>
        <source>Pflanzensuche</source>
        <translation>Ricerca piante</translation>
    </message>
    <message>
        <source>Name Latein</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>Name Deutsch</source>
        <translation>Nome comune</translation>
    </message>
    <message>
        <source>Dennerle Nr</source>
        <translation>N. Dennerle</translation>
    </message>
    <message>
        <source>Vorkommen</source>
        <translation>Diffusione</translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation>Crescita</translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation>Coltivazione</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Particolarità</translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation>Tipo di pianta</translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation>Pianta galleggiante</translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation>Pianta solitaria</translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation>Pianta da gruppo</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation>Primo piano</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPeriodPanel</name>
    <message>
        <source>Zeitraum:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>Jahr</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Monat</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Quartal</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Gesamt bis heute</source>
        <translation>Totale fino a oggi</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Bereich</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Von</source>
        <translation>Dal</translation>
    </message>
    <message>
        <source>Bis</source>
        <translation>Al</translation>
    </message>
    <message>
        <source>Hochrechnen</source>
        <translation>Proiezione</translation>
    </message>
    <message>
        <source>Berechnet im aktuellen Jahr die Kosten bis zum Ende des Jahres hoch.</source>
        <translation>Proietta i costi dell&apos;anno in corso fino alla fine dell&apos;anno.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditDialog</name>
    <message>
        <source>Bild bearbeiten</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation>Data di inserimento:</translation>
    </message>
    <message>
        <source>Name des Bildes:</source>
        <translation>Nome dell&apos;immagine:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureEditor</name>
    <message>
        <source>Nach oben verschieben</source>
        <translation>Sposta in alto</translation>
    </message>
    <message>
        <source>Nach unten verschieben</source>
        <translation>Sposta in basso</translation>
    </message>
    <message>
        <source>Klicken Sie das Bild an, um es vergrößert anzuzeigen</source>
        <translation>Fai clic sull&apos;immagine per ingrandirla</translation>
    </message>
    <message>
        <source>Daten des Bildes:</source>
        <translation>Dati dell&apos;immagine:</translation>
    </message>
    <message>
        <source>Position in der Liste:</source>
        <translation>Posizione nell&apos;elenco:</translation>
    </message>
    <message>
        <source>Einfügedatum:</source>
        <translation>Data di inserimento:</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Geladen aus Datei:</source>
        <translation>Caricata dal file:</translation>
    </message>
    <message>
        <source>Beschreibung:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>&amp;Neues Bild</source>
        <translation>&amp;Nuova immagine</translation>
    </message>
    <message>
        <source>&amp;Bild bearbeiten</source>
        <translation>&amp;Modifica immagine</translation>
    </message>
    <message>
        <source>Bild &amp;löschen</source>
        <translation>&amp;Elimina immagine</translation>
    </message>
    <message>
        <source>Kein Datum</source>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>Kein Name</source>
        <translation>Nessun nome</translation>
    </message>
    <message>
        <source>Keine Beschreibung</source>
        <translation>Nessuna descrizione</translation>
    </message>
    <message>
        <source>Bild laden</source>
        <translation>Carica immagine</translation>
    </message>
    <message>
        <source>Alle (*.jpg *.jpeg *.bmp)</source>
        <translation>Tutte (*.jpg *.jpeg *.bmp)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpg)</source>
        <translation>Immagine JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG Image File (*.jpeg)</source>
        <translation>Immagine JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpg)</source>
        <translation>File grafico JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>JPEG-Grafikdatei (*.jpeg)</source>
        <translation>File grafico JPEG (*.jpeg)</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmap (*.bmp)</translation>
    </message>
    <message>
        <source>Das Bild %1 konnte nicht geladen werden.</source>
        <translation>Impossibile caricare l&apos;immagine %1.</translation>
    </message>
    <message>
        <source>Soll dieses Bild gelöscht werden?</source>
        <translation>Eliminare questa immagine?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPictureStrip</name>
    <message>
        <source>Index: </source>
        <translation>Indice: </translation>
    </message>
    <message>
        <source>Groesse</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Bildbeschreibung:</source>
        <translation>Descrizione dell&apos;immagine:</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantDetails</name>
    <message>
        <source>Name (L)</source>
        <translation>Nome (L)</translation>
    </message>
    <message>
        <source>Name (D)</source>
        <translation>Nome (C)</translation>
    </message>
    <message>
        <source>Hoehe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Dennerle Nr.</source>
        <translation>N. Dennerle</translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation>Tipo di pianta</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Für Cichliden geeignet</source>
        <translation>Adatta ai ciclidi</translation>
    </message>
    <message>
        <source>Wächst auch emers</source>
        <translation>Cresce anche emersa</translation>
    </message>
    <message>
        <source>Für Cichliden geeignet?</source>
        <translation>Adatta ai ciclidi?</translation>
    </message>
    <message>
        <source>Submerse oder Emerse Kultur</source>
        <translation>Coltivazione sommersa o emersa</translation>
    </message>
    <message>
        <source>Gruppenpflanze oder Solitär</source>
        <translation>Pianta da gruppo o solitaria</translation>
    </message>
    <message>
        <source>Standort im Aquarium</source>
        <translation>Posizione nell&apos;acquario</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation>Crescita</translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation>Coltivazione</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Particolarità</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlantEditForm</name>
    <message>
        <source>Pflanzendaten</source>
        <translation>Dati della pianta</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Merkmale</source>
        <translation>Caratteristiche</translation>
    </message>
    <message>
        <source>Wachstum</source>
        <translation>Crescita</translation>
    </message>
    <message>
        <source>Vermehrung</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Kultur</source>
        <translation>Coltivazione</translation>
    </message>
    <message>
        <source>Besonderheiten</source>
        <translation>Particolarità</translation>
    </message>
    <message>
        <source>Pflanzenart</source>
        <translation>Tipo di pianta</translation>
    </message>
    <message>
        <source>Standort</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Schwimmpflanze</source>
        <translation>Pianta galleggiante</translation>
    </message>
    <message>
        <source>Solitär</source>
        <translation>Pianta solitaria</translation>
    </message>
    <message>
        <source>Gruppenpflanze</source>
        <translation>Pianta da gruppo</translation>
    </message>
    <message>
        <source>Hinten</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Mitte</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Vorn</source>
        <translation>Primo piano</translation>
    </message>
    <message>
        <source>Wasserwerte für optimale Kultur</source>
        <translation>Valori dell&apos;acqua per una coltivazione ottimale</translation>
    </message>
    <message>
        <source>Wasserwerte für Vermehrung</source>
        <translation>Valori dell&apos;acqua per la riproduzione</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPlant_Stocklisteditform</name>
    <message>
        <source>Stückzahl</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Art der Pflanze</source>
        <translation>Tipo di pianta</translation>
    </message>
    <message>
        <source>Bund</source>
        <translation>Mazzetto</translation>
    </message>
    <message>
        <source>Steckling</source>
        <translation>Talea</translation>
    </message>
    <message>
        <source>Topf</source>
        <translation>Vasetto</translation>
    </message>
    <message>
        <source>Mutterpflanze im Topf</source>
        <translation>Pianta madre in vasetto</translation>
    </message>
    <message>
        <source>Auf Holz</source>
        <translation>Su legno</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TPrintPeriodDialog</name>
    <message>
        <source>bis einschließlich</source>
        <translation>fino al (compreso)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TReportPreview</name>
    <message>
        <source>PDF-Datei (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>HTML-Datei (*.html *.htm)</source>
        <translation>File HTML (*.html *.htm)</translation>
    </message>
    <message>
        <source>OpenDocument-Text (*.odt)</source>
        <translation>Testo OpenDocument (*.odt)</translation>
    </message>
    <message>
        <source>Text-Datei (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
    <message>
        <source>Druckvorschau - %1</source>
        <translation>Anteprima di stampa - %1</translation>
    </message>
    <message>
        <source>Speichern als PDF, HTML, ODT oder Text</source>
        <translation>Salva come PDF, HTML, ODT o testo</translation>
    </message>
    <message>
        <source>Report speichern</source>
        <translation>Salva report</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TRunCostsForm</name>
    <message>
        <source>Betriebskosten</source>
        <translation>Costi di esercizio</translation>
    </message>
    <message>
        <source>Einzelverbrauch</source>
        <translation>Consumo per apparecchio</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Gesamt</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Stromverbrauch</source>
        <translation>Consumo elettrico</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Pumpen</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>Heizungen</source>
        <translation>Riscaldatori</translation>
    </message>
    <message>
        <source>Sonstige Verbraucher</source>
        <translation>Altri apparecchi</translation>
    </message>
    <message>
        <source>Erfasster Preis pro kWh:</source>
        <translation>Prezzo registrato per kWh:</translation>
    </message>
    <message>
        <source>Wasserverbrauch</source>
        <translation>Consumo d&apos;acqua</translation>
    </message>
    <message>
        <source>Leitungswasser</source>
        <translation>Acqua di rubinetto</translation>
    </message>
    <message>
        <source>Umkehrosmosewasser</source>
        <translation>Acqua osmotica</translation>
    </message>
    <message>
        <source>Abfallwasser aus UO-Anlage</source>
        <translation>Acqua di scarto dell&apos;impianto a osmosi</translation>
    </message>
    <message>
        <source>Preis Wasser pro CBM:</source>
        <translation>Prezzo acqua per m³:</translation>
    </message>
    <message>
        <source>Preis Abwasser pro CBM:</source>
        <translation>Prezzo acque reflue per m³:</translation>
    </message>
    <message>
        <source>Gesamtkosten</source>
        <translation>Costi totali</translation>
    </message>
    <message>
        <source>Elektrizität</source>
        <translation>Elettricità</translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>Menge</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Beschreibung / Name</source>
        <translation>Descrizione / nome</translation>
    </message>
    <message>
        <source>kWh / Tag</source>
        <translation>kWh / giorno</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Costi</translation>
    </message>
    <message>
        <source>kWh / Jahr</source>
        <translation>kWh / anno</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TScheduleEditForm</name>
    <message>
        <source>Termine</source>
        <translation>Appuntamenti</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Aufgabe</source>
        <translation>Attività</translation>
    </message>
    <message>
        <source>Erinnerung</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>Endet am:</source>
        <translation>Termina il:</translation>
    </message>
    <message>
        <source>Startdatum</source>
        <translation>Data di inizio</translation>
    </message>
    <message>
        <source>Tage</source>
        <translation>giorni</translation>
    </message>
    <message>
        <source>Wochen auf einem </source>
        <translation>settimane, il </translation>
    </message>
    <message>
        <source>Tag im Monat</source>
        <translation>giorno del mese</translation>
    </message>
    <message>
        <source>im Monat</source>
        <translation>del mese</translation>
    </message>
    <message>
        <source>Termin gilt für</source>
        <translation>L&apos;appuntamento vale per</translation>
    </message>
    <message>
        <source>Alle Aquarien</source>
        <translation>Tutti gli acquari</translation>
    </message>
    <message>
        <source>Aktuelles Aquarium</source>
        <translation>Acquario attuale</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Bitte geben Sie eine Überschrift ein.</source>
        <translation>Inserisci un oggetto.</translation>
    </message>
    <message>
        <source>Wiederholungswert ist nicht korrekt</source>
        <translation>Il valore di ripetizione non è corretto</translation>
    </message>
    <message>
        <source>Am Startdatum</source>
        <translation>Alla data di inizio</translation>
    </message>
    <message>
        <source>Alle </source>
        <translation>Ogni </translation>
    </message>
    <message>
        <source>Alle</source>
        <translation>Ogni</translation>
    </message>
    <message>
        <source>Jeden </source>
        <translation>Ogni </translation>
    </message>
    <message>
        <source>An jedem</source>
        <translation>Ogni anno il</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSchedulePage</name>
    <message>
        <source>AUTO-TERMIN: Dieser Termin wurde automatisch anhand der Terminberechnung in den Aquariumeinstellungen des Aquariums erstellt.<byte value="xd"/>
Um diesen Termin zu ändern öffnen Sie das Aquarium, gehen Sie dann zu &quot;Aquariumdaten&quot; und dort zur Lasche &quot;Terminberechnung&quot;<byte value="xd"/>
Ändern Sie dort die Terminintervalle für Filter, Wasserwechsel etc.</source>
        <translation>APPUNTAMENTO AUTOMATICO: questo appuntamento è stato creato automaticamente dal calcolo delle scadenze nelle impostazioni dell&apos;acquario.<byte value="xd"/>
Per modificarlo apri l&apos;acquario, vai su &quot;Dati dell&apos;acquario&quot; e lì sulla scheda &quot;Calcolo scadenze&quot;<byte value="xd"/>
e cambia gli intervalli per filtro, cambio d&apos;acqua ecc.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Termin</source>
        <translation>Appuntamento</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Soll dieser Termin gelöscht werden?</source>
        <translation>Eliminare questo appuntamento?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSchedulePlannerForm</name>
    <message>
        <source>NICHT AKTUELLES AQUARIUM: Dieser Termin wurde in einem Aquarium definiert, welches nicht das gerade aktuelle Aquarium ist.<byte value="xd"/>
Um diesen Termin zu ändern, öffnen Sie das Aquarium, in dem er definiert wurde, und rufen Sie den Terminplaner auf, während sein Fenster aktiv ist.</source>
        <translation>NON È L&apos;ACQUARIO ATTUALE: questo appuntamento è stato definito in un acquario diverso da quello attuale.<byte value="xd"/>
Per modificarlo apri l&apos;acquario in cui è stato definito e richiama l&apos;agenda mentre la sua finestra è attiva.</translation>
    </message>
    <message>
        <source>Terminplaner</source>
        <translation>Agenda</translation>
    </message>
    <message>
        <source>Termine, die für alle Aquarien gültig sind (Systemweite Termine)</source>
        <translation>Appuntamenti validi per tutti gli acquari (appuntamenti generali)</translation>
    </message>
    <message>
        <source>Termine des aktuellen Aquariums (können bearbeitet werden)</source>
        <translation>Appuntamenti dell&apos;acquario attuale (modificabili)</translation>
    </message>
    <message>
        <source>Termine der anderen Aquarien im Suchpfad</source>
        <translation>Appuntamenti degli altri acquari nei percorsi di ricerca</translation>
    </message>
    <message>
        <source>Automatisch berechnete Pflegetermine (Alle Aquarien)</source>
        <translation>Scadenze di manutenzione calcolate automaticamente (tutti gli acquari)</translation>
    </message>
    <message>
        <source>Ein Jahr zurück</source>
        <translation>Un anno indietro</translation>
    </message>
    <message>
        <source>Einen Monat zurück</source>
        <translation>Un mese indietro</translation>
    </message>
    <message>
        <source>Einen Monat vor</source>
        <translation>Un mese avanti</translation>
    </message>
    <message>
        <source>Ein Jahr vor</source>
        <translation>Un anno avanti</translation>
    </message>
    <message>
        <source>HEUTE</source>
        <translation>OGGI</translation>
    </message>
    <message>
        <source>Betreff</source>
        <translation>Oggetto</translation>
    </message>
    <message>
        <source>Aquarium</source>
        <translation>Acquario</translation>
    </message>
    <message>
        <source>AUTO</source>
        <translation>AUTO</translation>
    </message>
    <message>
        <source>Editierbar</source>
        <translation>Modificabile</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>JA</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Termine am %1</source>
        <translation>Appuntamenti del %1</translation>
    </message>
    <message>
        <source>Keine Termine gefunden</source>
        <translation>Nessun appuntamento trovato</translation>
    </message>
    <message>
        <source>Soll dieser Termin gelöscht werden?</source>
        <translation>Eliminare questo appuntamento?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSettingsForm</name>
    <message>
        <source>JA</source>
        <translation>SÌ</translation>
    </message>
    <message>
        <source>NEIN</source>
        <translation>NO</translation>
    </message>
    <message>
        <source>Schwarz</source>
        <translation>Nero</translation>
    </message>
    <message>
        <source>Dunkelrot</source>
        <translation>Rosso scuro</translation>
    </message>
    <message>
        <source>Grün</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Oliv</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Dunkelblau</source>
        <translation>Blu scuro</translation>
    </message>
    <message>
        <source>Violett</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Blaugrün</source>
        <translation>Verde acqua</translation>
    </message>
    <message>
        <source>Grau</source>
        <translation>Grigio</translation>
    </message>
    <message>
        <source>Silber</source>
        <translation>Argento</translation>
    </message>
    <message>
        <source>Rot</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Hellgrün</source>
        <translation>Verde chiaro</translation>
    </message>
    <message>
        <source>Gelb</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blau</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Türkis</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Weiß</source>
        <translation>Bianco</translation>
    </message>
    <message>
        <source>Einstellungen</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Allgemeine Optionen</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Messwerte</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Ereignisvorlagen</source>
        <translation>Tipi di evento</translation>
    </message>
    <message>
        <source>Ereignis-Symbole</source>
        <translation>Simboli eventi</translation>
    </message>
    <message>
        <source>Kosten-Konten</source>
        <translation>Conti di spesa</translation>
    </message>
    <message>
        <source>Einheiten</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Suchpfade</source>
        <translation>Percorsi</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Zugriffsrechte</source>
        <translation>Diritti di accesso</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Nome comune</translation>
    </message>
    <message>
        <source>Beide Namen, &quot;Latein&quot; zuerst</source>
        <translation>Entrambi i nomi, prima il &quot;latino&quot;</translation>
    </message>
    <message>
        <source>Beide Namen, &quot;Deutsch&quot; zuerst</source>
        <translation>Entrambi i nomi, prima il &quot;comune&quot;</translation>
    </message>
    <message>
        <source>Datum und Uhrzeit</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Nur Datum</source>
        <translation>Solo data</translation>
    </message>
    <message>
        <source>Bevorzugte Namensangabe in Listen:</source>
        <translation>Nome preferito negli elenchi:</translation>
    </message>
    <message>
        <source>Bevorzugte Datumsangabe in Listen:</source>
        <translation>Formato data preferito negli elenchi:</translation>
    </message>
    <message>
        <source>Programmweite Einstellungen</source>
        <translation>Impostazioni generali del programma</translation>
    </message>
    <message>
        <source>Anzahl Tage im Voraus anzeigen:</source>
        <translation>Giorni da mostrare in anticipo:</translation>
    </message>
    <message>
        <source>Beim Start zuletzt geöffnete Dateien laden </source>
        <translation>All&apos;avvio carica gli ultimi file aperti </translation>
    </message>
    <message>
        <source>Aquarien immer auf der ersten Seite öffnen</source>
        <translation>Apri sempre gli acquari sulla prima pagina</translation>
    </message>
    <message>
        <source>Kurzhinweise (Hints) anzeigen</source>
        <translation>Mostra suggerimenti brevi</translation>
    </message>
    <message>
        <source>Automatisch Pfegetermine für die Aquarien berechnen</source>
        <translation>Calcola automaticamente le scadenze di manutenzione degli acquari</translation>
    </message>
    <message>
        <source>Beim Start von Korvane aktuelle Pflegetermine anzeigen</source>
        <translation>All&apos;avvio di Korvane mostra le scadenze di manutenzione attuali</translation>
    </message>
    <message>
        <source>Baumansicht immer komplett ausklappen</source>
        <translation>Espandi sempre completamente la vista ad albero</translation>
    </message>
    <message>
        <source>Einzelne Einträge in Baumansicht automatisch ausklappen</source>
        <translation>Espandi automaticamente le singole voci nella vista ad albero</translation>
    </message>
    <message>
        <source>Bilder in der vergrößerten Ansicht auf Anzeigegröße skalieren</source>
        <translation>Adatta le immagini ingrandite alle dimensioni dello schermo</translation>
    </message>
    <message>
        <source>Bearbeitung von Standardereignissen und -Konten</source>
        <translation>Modifica di eventi e conti standard</translation>
    </message>
    <message>
        <source>Kosten</source>
        <translation>Costi</translation>
    </message>
    <message>
        <source>Preis Strom / KWh</source>
        <translation>Prezzo elettricità / kWh</translation>
    </message>
    <message>
        <source>Preis Wasser / cbm</source>
        <translation>Prezzo acqua / m³</translation>
    </message>
    <message>
        <source>Preis Abwasser / cbm</source>
        <translation>Prezzo acque reflue / m³</translation>
    </message>
    <message>
        <source>Nr</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Kurzname</source>
        <translation>Nome breve</translation>
    </message>
    <message>
        <source>Art</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Einheit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimo</translation>
    </message>
    <message>
        <source>Maximum</source>
        <translation>Massimo</translation>
    </message>
    <message>
        <source>Farbe</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Überprüfte Messwerte bei Umsetzen / Kopieren von Tieren und Pflanzen</source>
        <translation>Valori controllati quando si trasferiscono / copiano animali e piante</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temperatur</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Mit Wert</source>
        <translation>Con valore</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Pos</source>
        <translation>Pos.</translation>
    </message>
    <message>
        <source>Kontoname</source>
        <translation>Nome del conto</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Kontonr</source>
        <translation>N. conto</translation>
    </message>
    <message>
        <source>Verwendet</source>
        <translation>Usato</translation>
    </message>
    <message>
        <source>Längeneinheit</source>
        <translation>Unità di lunghezza</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>pollici</translation>
    </message>
    <message>
        <source>Volumeneinheit</source>
        <translation>Unità di volume</translation>
    </message>
    <message>
        <source>Liter</source>
        <translation>litri</translation>
    </message>
    <message>
        <source>US Gallon (3,78 l)</source>
        <translation>Gallone USA (3,78 l)</translation>
    </message>
    <message>
        <source>Brit. Gallon (5,545 l)</source>
        <translation>Gallone imperiale (5,545 l)</translation>
    </message>
    <message>
        <source>Temperatureinheit</source>
        <translation>Unità di temperatura</translation>
    </message>
    <message>
        <source>°C</source>
        <translation>°C</translation>
    </message>
    <message>
        <source>°F</source>
        <translation>°F</translation>
    </message>
    <message>
        <source>Härtegrad-Einheit</source>
        <translation>Unità di durezza</translation>
    </message>
    <message>
        <source>dKH / dGH</source>
        <translation>dKH / dGH</translation>
    </message>
    <message>
        <source>ppm CaCO3</source>
        <translation>ppm CaCO3</translation>
    </message>
    <message>
        <source>Währung</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Systemwährung verwenden</source>
        <translation>Usa la valuta di sistema</translation>
    </message>
    <message>
        <source>Andere, diese Währungseinheit:</source>
        <translation>Altra, questa valuta:</translation>
    </message>
    <message>
        <source>Metrische Einheiten einschalten</source>
        <translation>Attiva unità metriche</translation>
    </message>
    <message>
        <source>Britische Einheiten einschalten</source>
        <translation>Attiva unità britanniche</translation>
    </message>
    <message>
        <source>Amerikanische Einheiten einschalten</source>
        <translation>Attiva unità americane</translation>
    </message>
    <message>
        <source>Suchpfade für die Statistik, Terminberechnung und Kostenberechnung:</source>
        <translation>Percorsi di ricerca per statistiche, calcolo scadenze e calcolo costi:</translation>
    </message>
    <message>
        <source>Neuer Pfad</source>
        <translation>Nuovo percorso</translation>
    </message>
    <message>
        <source>Pfad löschen</source>
        <translation>Elimina percorso</translation>
    </message>
    <message>
        <source>Das Einschalten ermöglich die Bearbeitung der Standardereignisse und Standardkonten. Sind Sie sicher, daß Sie diese Standardwerte ändern möchten? Die Funktion von Korvane könnte durch Änderung der Parameter gestört werden.</source>
        <translation>L&apos;attivazione permette di modificare gli eventi e i conti standard. Vuoi davvero modificare questi valori standard? Cambiando questi parametri il funzionamento di Korvane potrebbe risentirne.</translation>
    </message>
    <message>
        <source>Soll dieses Benutzerereignis gelöscht werden?</source>
        <translation>Eliminare questo evento personalizzato?</translation>
    </message>
    <message>
        <source>Pfad wählen</source>
        <translation>Scegli il percorso</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesBrowser</name>
    <message>
        <source>Mainform: Fish database was not found!</source>
        <translation>Database dei pesci non trovato!</translation>
    </message>
    <message>
        <source>Mainform: Plant database was not found!</source>
        <translation>Database delle piante non trovato!</translation>
    </message>
    <message>
        <source>Mainform: Invert database was not found!</source>
        <translation>Database degli invertebrati non trovato!</translation>
    </message>
    <message>
        <source>Fischdatenbank</source>
        <translation>Database pesci</translation>
    </message>
    <message>
        <source>Wirbellosen-Datenbank</source>
        <translation>Database invertebrati</translation>
    </message>
    <message>
        <source>Pflanzendatenbank</source>
        <translation>Database piante</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Suchen</source>
        <translation>&amp;Cerca</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Reimposta</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>Im&amp;porta</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Die Datenbank &quot;%1&quot; wird beim Schließen nicht überschrieben.</source>
        <translation>Il database &quot;%1&quot; non viene sovrascritto alla chiusura.</translation>
    </message>
    <message>
        <source>Datenbankeintrag wirklich löschen?</source>
        <translation>Eliminare davvero la voce del database?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TSpeciesEditForm</name>
    <message>
        <source>Allgemein</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation>Valori acqua</translation>
    </message>
    <message>
        <source>URL (http://www.xyz.de)</source>
        <translation>URL (http://www.xyz.it)</translation>
    </message>
    <message>
        <source>Internet-URL</source>
        <translation>Sito web</translation>
    </message>
    <message>
        <source>Quelle</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>Literatur</source>
        <translation>Bibliografia</translation>
    </message>
    <message>
        <source>Besatz</source>
        <translation>Popolazione</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>&amp;Import aus DB</source>
        <translation>Importa da &amp;DB</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Nome comune</translation>
    </message>
    <message>
        <source>Famile Latein</source>
        <translation>Famiglia (latino)</translation>
    </message>
    <message>
        <source>Familie Deutsch</source>
        <translation>Famiglia (comune)</translation>
    </message>
    <message>
        <source>Min. Beckenlänge</source>
        <translation>Lungh. min. vasca</translation>
    </message>
    <message>
        <source>Min. Beckenhöhe</source>
        <translation>Alt. min. vasca</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Difficoltà</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Licht</source>
        <translation>Luce</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>Temperatur in %1, KH in %2, GH in %3</source>
        <translation>Temperatura in %1, KH in %2, GH in %3</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>W</source>
        <translation>F</translation>
    </message>
    <message>
        <source>J</source>
        <translation>G</translation>
    </message>
    <message>
        <source>Zucht</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>Aktueller Besatz</source>
        <translation>Popolazione attuale</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Bearbeiten / Löschen</source>
        <translation>&amp;Modifica / Elimina</translation>
    </message>
    <message>
        <source>%1 Stück (%2 %3)</source>
        <translation>%1 pz. (%2 %3)</translation>
    </message>
    <message>
        <source>M:%1 W:%2 J:%3 (%4 %5)</source>
        <translation>M:%1 F:%2 G:%3 (%4 %5)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStatsPage</name>
    <message>
        <source>Messwerte anzeigen</source>
        <translation>Mostra valori misurati</translation>
    </message>
    <message>
        <source>Liste der gefunden Messwerte. Es müssen im gewählten Zeitbereich mind. 2 Messwerte erfasst worden sein um eine Kurve anzeigen zu können.</source>
        <translation>Elenco dei valori misurati trovati. Per poter mostrare una curva devono esserci almeno 2 misurazioni nel periodo scelto.</translation>
    </message>
    <message>
        <source>Startdatum:</source>
        <translation>Data di inizio:</translation>
    </message>
    <message>
        <source>Enddatum:</source>
        <translation>Data di fine:</translation>
    </message>
    <message>
        <source>Zoom 1-100</source>
        <translation>Zoom 1-100</translation>
    </message>
    <message>
        <source>Ereignisse einblenden</source>
        <translation>Mostra eventi</translation>
    </message>
    <message>
        <source>Kurven beschriften</source>
        <translation>Etichetta le curve</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Korvane Statistikgrafik für Aquarium &quot;%1&quot;. Ausdruck vom %2</source>
        <translation>Grafico statistico Korvane per l&apos;acquario &quot;%1&quot;. Stampato il %2</translation>
    </message>
    <message>
        <source>Statistik drucken - Vorschau</source>
        <translation>Stampa statistiche - Anteprima</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockCountPanel</name>
    <message>
        <source>Vorhandene Besatzdaten</source>
        <translation>Popolazione presente</translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation>Popolazione del </translation>
    </message>
    <message>
        <source>Tiere</source>
        <translation>Animali</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation>Maschi</translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation>Femmine</translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation>Giovani</translation>
    </message>
    <message>
        <source>Enthalten</source>
        <translation>Presenti</translation>
    </message>
    <message>
        <source>Stück</source>
        <translation>pz.</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockEditFormBase</name>
    <message>
        <source>Besatz bearbeiten</source>
        <translation>Modifica popolazione</translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation>Data della voce</translation>
    </message>
    <message>
        <source>Herkunft</source>
        <translation>Provenienza</translation>
    </message>
    <message>
        <source>Bemerkungen zu diesem Eintrag</source>
        <translation>Note su questa voce</translation>
    </message>
    <message>
        <source>Besatz komplett &amp;löschen</source>
        <translation>&amp;Elimina tutta la popolazione</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Die Anzahl darf nicht negativ sein.</source>
        <translation>La quantità non può essere negativa.</translation>
    </message>
    <message>
        <source>Hiermit löschen Sie den Besatzeintrag. Möchten Sie fortfahren??</source>
        <translation>Così elimini la voce della popolazione. Vuoi continuare?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStockPage</name>
    <message>
        <source>Tiere und Pflanzen</source>
        <translation>Animali e piante</translation>
    </message>
    <message>
        <source>Fische</source>
        <translation>Pesci</translation>
    </message>
    <message>
        <source>Pflanzen</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Wirbellose</source>
        <translation>Invertebrati</translation>
    </message>
    <message>
        <source>Besatz vom </source>
        <translation>Popolazione del </translation>
    </message>
    <message>
        <source>%1: %2 gespeichert (nicht rückgängig zu machen)</source>
        <translation>%1: %2 salvato (non annullabile)</translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation>File acquario Korvane (*.kvn)</translation>
    </message>
    <message>
        <source>Neu</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Bearbeiten</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Neue Fischart anlegen</source>
        <translation>Crea nuova specie di pesce</translation>
    </message>
    <message>
        <source>Neue Pflanzenart anlegen</source>
        <translation>Crea nuova specie di pianta</translation>
    </message>
    <message>
        <source>Neue Wirbellosen-Art anlegen</source>
        <translation>Crea nuova specie di invertebrato</translation>
    </message>
    <message>
        <source>Import aus Fischdatenbank</source>
        <translation>Importa dal database pesci</translation>
    </message>
    <message>
        <source>Import aus Pflanzendatenbank</source>
        <translation>Importa dal database piante</translation>
    </message>
    <message>
        <source>Import aus Wirbellosen-Datenbank</source>
        <translation>Importa dal database invertebrati</translation>
    </message>
    <message>
        <source>Import aus Exportdatei</source>
        <translation>Importa da file di esportazione</translation>
    </message>
    <message>
        <source>Import aus anderem Aquarium</source>
        <translation>Importa da un altro acquario</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Export in anderes Aquarium</source>
        <translation>Esporta in un altro acquario</translation>
    </message>
    <message>
        <source>Export in Exportdatei</source>
        <translation>Esporta in file di esportazione</translation>
    </message>
    <message>
        <source>Export in Datenbank</source>
        <translation>Esporta nel database</translation>
    </message>
    <message>
        <source>Umsetzen in anderes Aquarium</source>
        <translation>Trasferisci in un altro acquario</translation>
    </message>
    <message>
        <source>Besatz einer anderen Art zuordnen</source>
        <translation>Assegna la popolazione a un&apos;altra specie</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Exportdatei öffnen</source>
        <translation>Apri file di esportazione</translation>
    </message>
    <message>
        <source>Korvane Tier- und Pflanzendatei (*.kve)</source>
        <translation>File animali e piante Korvane (*.kve)</translation>
    </message>
    <message>
        <source>Aquariumdaten öffnen</source>
        <translation>Apri dati dell&apos;acquario</translation>
    </message>
    <message>
        <source>Dieses Aquarium hat noch keine Einträge die kopiert werden könnten</source>
        <translation>Questo acquario non ha ancora voci da copiare</translation>
    </message>
    <message>
        <source>Diese Art hat keine Besatzdaten, möchten Sie die Artdaten löschen?</source>
        <translation>Questa specie non ha dati di popolazione: vuoi eliminare i dati della specie?</translation>
    </message>
    <message>
        <source>Sollen wirklich alle Besatzdaten dieser Art gelöscht werden?</source>
        <translation>Eliminare davvero tutti i dati di popolazione di questa specie?</translation>
    </message>
    <message>
        <source>Sollen die ausgewählten Stückzahlen nun gelöscht werden?</source>
        <translation>Eliminare ora le quantità selezionate?</translation>
    </message>
    <message>
        <source>Alle Besatzdaten dieser Art wurden gelöscht. Sollen nun die Daten der Art selbst auch gelöscht werden?</source>
        <translation>Tutti i dati di popolazione di questa specie sono stati eliminati. Eliminare ora anche i dati della specie stessa?</translation>
    </message>
    <message>
        <source>Sollen die Besatzdaten auch kopiert werden?</source>
        <translation>Copiare anche i dati della popolazione?</translation>
    </message>
    <message>
        <source>Exportdatei speichern</source>
        <translation>Salva file di esportazione</translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Wählen Sie das Zielaquarium:</source>
        <translation>Scegli l&apos;acquario di destinazione:</translation>
    </message>
    <message>
        <source>Die umgesetzte Art hat nun keine Besatzdaten mehr, befindet sich demnach nicht mehr im Aquarium.<byte value="xd"/>
Sollen die Daten der Art gelöscht werden?<byte value="xd"/>
(JA für löschen, NEIN um die Daten zu erhalten)</source>
        <translation>La specie trasferita non ha più dati di popolazione, quindi non si trova più nell&apos;acquario.<byte value="xd"/>
Eliminare i dati della specie?<byte value="xd"/>
(SÌ per eliminarli, NO per conservarli)</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistDeleteForm</name>
    <message>
        <source>Stückzahlen löschen</source>
        <translation>Elimina quantità</translation>
    </message>
    <message>
        <source>Löschen</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare löschen</source>
        <translation>Elimina tutti gli esemplari presenti</translation>
    </message>
    <message>
        <source>Gründe für das Löschen</source>
        <translation>Motivi dell&apos;eliminazione</translation>
    </message>
    <message>
        <source>Todesfall</source>
        <translation>Decesso</translation>
    </message>
    <message>
        <source>Verkauft</source>
        <translation>Venduto</translation>
    </message>
    <message>
        <source>Getauscht</source>
        <translation>Scambiato</translation>
    </message>
    <message>
        <source>Verschenkt</source>
        <translation>Regalato</translation>
    </message>
    <message>
        <source>Anderer Grund</source>
        <translation>Altro motivo</translation>
    </message>
    <message>
        <source>Weitere Angaben zu diesem Vorgang</source>
        <translation>Ulteriori informazioni su questa operazione</translation>
    </message>
    <message>
        <source>Bei Verkauf hier Erlös eintragen:</source>
        <translation>In caso di vendita inserisci qui il ricavo:</translation>
    </message>
    <message>
        <source>Datum des Eintrags</source>
        <translation>Data della voce</translation>
    </message>
    <message>
        <source>&amp;Löschen</source>
        <translation>&amp;Elimina</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistOrderForm</name>
    <message>
        <source>Besatz zuordnen</source>
        <translation>Assegna popolazione</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Art aus der dieser Besatz zugeordnet werden soll:</source>
        <translation>Scegli la specie a cui assegnare questa popolazione:</translation>
    </message>
    <message>
        <source>&amp;Zuordnen</source>
        <translation>A&amp;ssegna</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklisteditform</name>
    <message>
        <source>Details</source>
        <translation>Dettagli</translation>
    </message>
    <message>
        <source>Anzahl</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Alter (Tage)</source>
        <translation>Età (giorni)</translation>
    </message>
    <message>
        <source>Preis</source>
        <translation>Prezzo</translation>
    </message>
    <message>
        <source>Länge</source>
        <translation>Lunghezza</translation>
    </message>
    <message>
        <source>Männchen</source>
        <translation>Maschi</translation>
    </message>
    <message>
        <source>Weibchen</source>
        <translation>Femmine</translation>
    </message>
    <message>
        <source>Jungtiere</source>
        <translation>Giovani</translation>
    </message>
    <message>
        <source>Zuchtstatus</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>WF (Wildfang)</source>
        <translation>SEL (selvatico)</translation>
    </message>
    <message>
        <source>NZ (Nachzucht)</source>
        <translation>ALL (allevato in cattività)</translation>
    </message>
    <message>
        <source>FZ (Farmzucht)</source>
        <translation>FAR (allevamento in farm)</translation>
    </message>
    <message>
        <source>DNZ (Deutsche Nachzucht)</source>
        <translation>ADE (allevato in Germania)</translation>
    </message>
    <message>
        <source>ENZ (Europäische Nachzucht)</source>
        <translation>AEU (allevato in Europa)</translation>
    </message>
    <message>
        <source>Unbekannt</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TStocklistmoveform</name>
    <message>
        <source>Umsetzen - Stückzahl auswählen</source>
        <translation>Trasferimento - scegli la quantità</translation>
    </message>
    <message>
        <source>QUELLE</source>
        <translation>ORIGINE</translation>
    </message>
    <message>
        <source>Umsetzen</source>
        <translation>Trasferisci</translation>
    </message>
    <message>
        <source>Alle vorhandenen Exemplare umsetzen</source>
        <translation>Trasferisci tutti gli esemplari presenti</translation>
    </message>
    <message>
        <source>ZIEL</source>
        <translation>DESTINAZIONE</translation>
    </message>
    <message>
        <source>Art im Zielaquarium wählen</source>
        <translation>Scegli la specie nell&apos;acquario di destinazione</translation>
    </message>
    <message>
        <source>Daten der aktuell zugeordneten Art ins Zielaquarium kopieren</source>
        <translation>Copia i dati della specie assegnata nell&apos;acquario di destinazione</translation>
    </message>
    <message>
        <source>Die umzusetzenden Exemplare dieser Art im Zielaquarium zuordnen:</source>
        <translation>Assegna gli esemplari da trasferire a questa specie nell&apos;acquario di destinazione:</translation>
    </message>
    <message>
        <source>&amp;Umsetzen</source>
        <translation>&amp;Trasferisci</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTablePage</name>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Esporta</translation>
    </message>
    <message>
        <source>Error in Exportmodule</source>
        <translation>Errore nel modulo di esportazione</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankDataDialog</name>
    <message>
        <source>Aquarium Daten</source>
        <translation>Dati dell&apos;acquario</translation>
    </message>
    <message>
        <source>Allgemeine Daten</source>
        <translation>Dati generali</translation>
    </message>
    <message>
        <source>Bilder</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Terminberechnung</source>
        <translation>Calcolo scadenze</translation>
    </message>
    <message>
        <source>Wasserwerte</source>
        <translation>Valori dell&apos;acqua</translation>
    </message>
    <message>
        <source>Geräte</source>
        <translation>Apparecchi</translation>
    </message>
    <message>
        <source>Umkehrosmose</source>
        <translation>Osmosi inversa</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
    <message>
        <source>Name des Aquariums:</source>
        <translation>Nome dell&apos;acquario:</translation>
    </message>
    <message>
        <source>Nummer des Aquariums:</source>
        <translation>Numero dell&apos;acquario:</translation>
    </message>
    <message>
        <source>Einrichtungsdatum:</source>
        <translation>Data di allestimento:</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Höhe</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Tiefe</source>
        <translation>Profondità</translation>
    </message>
    <message>
        <source>Inhalt</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Inhalt berechnen</source>
        <translation>Calcola volume</translation>
    </message>
    <message>
        <source>Dieses Aquarium verwendet die zentralen Haupteinstellungen des Programmes</source>
        <translation>Questo acquario usa le impostazioni generali del programma</translation>
    </message>
    <message>
        <source>Wasserwechsel-Intervall [Tage]</source>
        <translation>Intervallo cambio d&apos;acqua [giorni]</translation>
    </message>
    <message>
        <source>(Bei 0 werden keine Termine für Wasserwechsel berechnet)</source>
        <translation>(Con 0 non vengono calcolate scadenze per il cambio d&apos;acqua)</translation>
    </message>
    <message>
        <source>Bei Wasserwechsel</source>
        <translation>Per il cambio d&apos;acqua</translation>
    </message>
    <message>
        <source>Einrichtungsdatum</source>
        <translation>Data di allestimento</translation>
    </message>
    <message>
        <source>Letzter Wasserwechsel</source>
        <translation>Ultimo cambio d&apos;acqua</translation>
    </message>
    <message>
        <source>Bei Filterreingung</source>
        <translation>Per la pulizia del filtro</translation>
    </message>
    <message>
        <source>Einsatzdatum</source>
        <translation>Data di messa in uso</translation>
    </message>
    <message>
        <source>Letzte Reinigung</source>
        <translation>Ultima pulizia</translation>
    </message>
    <message>
        <source>Verkettung</source>
        <translation>A rotazione</translation>
    </message>
    <message>
        <source>Bei Pumpenreingung</source>
        <translation>Per la pulizia delle pompe</translation>
    </message>
    <message>
        <source>Bei sonstigen Verbrauchern</source>
        <translation>Per gli altri apparecchi</translation>
    </message>
    <message>
        <source>Automatisch Termine für dieses Aquarium berechnen</source>
        <translation>Calcola automaticamente le scadenze per questo acquario</translation>
    </message>
    <message>
        <source>pH</source>
        <translation>pH</translation>
    </message>
    <message>
        <source>Temp</source>
        <translation>Temp</translation>
    </message>
    <message>
        <source>KH</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>GH</source>
        <translation>GH</translation>
    </message>
    <message>
        <source>Leitwert</source>
        <translation>Conducibilità</translation>
    </message>
    <message>
        <source>Dichte</source>
        <translation>Densità</translation>
    </message>
    <message>
        <source>Sauerstoff</source>
        <translation>Ossigeno</translation>
    </message>
    <message>
        <source>Fe</source>
        <translation>Fe</translation>
    </message>
    <message>
        <source>NO2</source>
        <translation>NO2</translation>
    </message>
    <message>
        <source>NO3</source>
        <translation>NO3</translation>
    </message>
    <message>
        <source>PO4</source>
        <translation>PO4</translation>
    </message>
    <message>
        <source>NH4</source>
        <translation>NH4</translation>
    </message>
    <message>
        <source>CU</source>
        <translation>CU</translation>
    </message>
    <message>
        <source>CO2</source>
        <translation>CO2</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>&amp;Werte aus den Einstellungen entnehmen</source>
        <translation>&amp;Prendi i valori dalle impostazioni</translation>
    </message>
    <message>
        <source>Sollen die Einstellungen mit den Maximal- und Minimalwerten der Programmeinstellungen überschrieben werden?</source>
        <translation>Sovrascrivere le impostazioni con i valori minimi e massimi delle impostazioni del programma?</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl, bitte korrigieren Sie die eingabe</source>
        <translation>%1 non è un numero, correggi il valore inserito</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>Beleuchtung</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Pumpen</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>Heizung</source>
        <translation>Riscaldamento</translation>
    </message>
    <message>
        <source>Andere elektr. Verbraucher</source>
        <translation>Altri apparecchi elettrici</translation>
    </message>
    <message>
        <source>Dieses Aquarum verwendet eine Umkehr-Osmose-Anlage</source>
        <translation>Questo acquario usa un impianto a osmosi inversa</translation>
    </message>
    <message>
        <source>Permeat-Abwasser-Verhältnis</source>
        <translation>Rapporto permeato / acqua di scarto</translation>
    </message>
    <message>
        <source>Abgabe pro Stunde</source>
        <translation>Produzione all&apos;ora</translation>
    </message>
    <message>
        <source>Wasserverbrauch dieser Anlage berechnen</source>
        <translation>Calcola il consumo d&apos;acqua di questo impianto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankImportForm</name>
    <message>
        <source>Import / Umzug aus einem Becken</source>
        <translation>Importazione / trasloco da un&apos;altra vasca</translation>
    </message>
    <message>
        <source>Quellaquarium:</source>
        <translation>Acquario di origine:</translation>
    </message>
    <message>
        <source>Fischarten</source>
        <translation>Specie di pesci</translation>
    </message>
    <message>
        <source>Pflanzenarten</source>
        <translation>Specie di piante</translation>
    </message>
    <message>
        <source>Wirbellosen-Arten</source>
        <translation>Specie di invertebrati</translation>
    </message>
    <message>
        <source>Umziehen: Ausgewählte Arten werden aus dem Quellaquarium kopiert danach aber aus dem Quallaquarium gelöscht</source>
        <translation>Trasloco: le specie scelte vengono copiate dall&apos;acquario di origine e poi eliminate dall&apos;acquario di origine</translation>
    </message>
    <message>
        <source>Arten mit Bestandsdaten kopieren</source>
        <translation>Copia le specie con i dati di popolazione</translation>
    </message>
    <message>
        <source>Ausgewählte kopieren</source>
        <translation>Copia le specie scelte</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Mit der jetzigen Einstellung werden die ausgewählten Tiere und Pflanzen in das aktuelle Aquarium kopiert.<byte value="xd"/>
Danach werden Sie aus dem Quell-Aquarium gelöscht, die Einträge werden also umgesetzt.<byte value="xd"/>
Möchten Sie damit weiterverfahren?</source>
        <translation>Con l&apos;impostazione attuale gli animali e le piante scelti vengono copiati nell&apos;acquario attuale.<byte value="xd"/>
Poi vengono eliminati dall&apos;acquario di origine, cioè le voci vengono trasferite.<byte value="xd"/>
Vuoi procedere?</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankVolumeForm</name>
    <message>
        <source>Rechteck</source>
        <translation>Rettangolare</translation>
    </message>
    <message>
        <source>Panorama</source>
        <translation>Panoramico</translation>
    </message>
    <message>
        <source>Delta</source>
        <translation>Delta</translation>
    </message>
    <message>
        <source>Volumen</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Form</source>
        <translation>Forma</translation>
    </message>
    <message>
        <source>Hoehe:</source>
        <translation>Altezza:</translation>
    </message>
    <message>
        <source>Bodengrundhoehe</source>
        <translation>Altezza del fondo</translation>
    </message>
    <message>
        <source>Netto</source>
        <translation>Netto</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Abbrechen</source>
        <translation>&amp;Annulla</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTankform</name>
    <message>
        <source>Aquarium speichern &amp;als..</source>
        <translation>Salva acquario co&amp;me..</translation>
    </message>
    <message>
        <source>Aquarium Sch&amp;ließen</source>
        <translation>&amp;Chiudi acquario</translation>
    </message>
    <message>
        <source>Aquariumdaten drucken</source>
        <translation>Stampa dati dell&apos;acquario</translation>
    </message>
    <message>
        <source>  Dieses Aquarium verwendet getrennte Einstellungen!</source>
        <translation>  Questo acquario usa impostazioni separate!</translation>
    </message>
    <message>
        <source>Aquariumdaten bearbeiten</source>
        <translation>Modifica dati dell&apos;acquario</translation>
    </message>
    <message>
        <source>Drucken</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Aquariumdaten</source>
        <translation>Dati dell&apos;acquario</translation>
    </message>
    <message>
        <source>Tiere&amp;&amp;Pflanzen</source>
        <translation>Animali &amp;&amp; piante</translation>
    </message>
    <message>
        <source>Ereignisse / Messwerte</source>
        <translation>Eventi / Valori misurati</translation>
    </message>
    <message>
        <source>Einnahmen / Ausgaben</source>
        <translation>Entrate / Uscite</translation>
    </message>
    <message>
        <source>Statistik</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Termine</source>
        <translation>Appuntamenti</translation>
    </message>
    <message>
        <source>Tabelle</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Notizen</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Aquariumdaten speichern</source>
        <translation>Salva dati dell&apos;acquario</translation>
    </message>
    <message>
        <source>Korvane Aquariumdatei (*.kvn)</source>
        <translation>File acquario Korvane (*.kvn)</translation>
    </message>
    <message>
        <source>XML-Datei (*.xml)</source>
        <translation>File XML (*.xml)</translation>
    </message>
    <message>
        <source>Datei %1 wurde geändert, möchten Sie speichern?</source>
        <translation>Il file %1 è stato modificato: vuoi salvarlo?</translation>
    </message>
    <message>
        <source>Text Datei (*.txt)</source>
        <translation>File di testo (*.txt)</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TTargetWaterDialog</name>
    <message>
        <source>Sollwasserwerte</source>
        <translation>Valori dell&apos;acqua ideali</translation>
    </message>
    <message>
        <source>Minimal- und Maximalwerte für Fische und Wirbellose:</source>
        <translation>Valori minimi e massimi per pesci e invertebrati:</translation>
    </message>
    <message>
        <source>MIN</source>
        <translation>MIN</translation>
    </message>
    <message>
        <source>MAX</source>
        <translation>MAX</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TUpdateform</name>
    <message>
        <source>Update suche</source>
        <translation>Ricerca aggiornamenti</translation>
    </message>
    <message>
        <source>Hier können Sie über eine Internetverbindung prüfen, ob ein neues Update erhältlich ist.</source>
        <translation>Qui puoi verificare tramite una connessione Internet se è disponibile un nuovo aggiornamento.</translation>
    </message>
    <message>
        <source>Suche nach Update..</source>
        <translation>Cerca aggiornamenti..</translation>
    </message>
    <message>
        <source>Diese Version: </source>
        <translation>Questa versione: </translation>
    </message>
    <message>
        <source>Neueste Version</source>
        <translation>Versione più recente</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Byte</translation>
    </message>
    <message>
        <source>Beenden</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Bytes </source>
        <translation>Byte </translation>
    </message>
</context>
<context>
    <name>korvane::ui::TUserEventDialog</name>
    <message>
        <source>Ereignisse</source>
        <translation>Eventi</translation>
    </message>
    <message>
        <source>Angelegte Ereignisdaten:</source>
        <translation>Dati evento creati:</translation>
    </message>
    <message>
        <source>Beschreibung</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Wasserwechsel</source>
        <translation>Cambio d&apos;acqua</translation>
    </message>
    <message>
        <source>Gewechselt:</source>
        <translation>Quantità cambiata:</translation>
    </message>
    <message>
        <source>Davon Osmosewasser:</source>
        <translation>Di cui acqua osmotica:</translation>
    </message>
    <message>
        <source>Artangaben</source>
        <translation>Dati della specie</translation>
    </message>
    <message>
        <source>Lateinischer Name</source>
        <translation>Nome latino</translation>
    </message>
    <message>
        <source>Deutscher Name</source>
        <translation>Nome comune</translation>
    </message>
    <message>
        <source>Verkaufserlös</source>
        <translation>Ricavo della vendita</translation>
    </message>
    <message>
        <source>Wert</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Bemerkung</source>
        <translation>Nota</translation>
    </message>
    <message>
        <source>Speichern</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Dieses Ereignis besitzt keine angelegten Ereignisdaten in den Programmeinstellungen mehr (diese wurden wahrscheinlich gelöscht).<byte value="xd"/>
Durch die Auswahl eines Eintrags aus der Liste der angelegten Ereignisdaten wechseln Sie die Art dieses Ereignisse.<byte value="xd"/>
Soll die Art des Ereignisses geändert werden?</source>
        <translation>Questo evento non ha più dati evento nelle impostazioni del programma (probabilmente sono stati eliminati).<byte value="xd"/>
Scegliendo una voce dall&apos;elenco dei dati evento creati cambi il tipo di questo evento.<byte value="xd"/>
Cambiare il tipo dell&apos;evento?</translation>
    </message>
    <message>
        <source>Filterreinigung</source>
        <translation>Pulizia del filtro</translation>
    </message>
    <message>
        <source>Pumpenreinigung</source>
        <translation>Pulizia della pompa</translation>
    </message>
    <message>
        <source>Reinigung sonstiger Verbraucher</source>
        <translation>Pulizia degli altri apparecchi</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TWaterMixForm</name>
    <message>
        <source>Temperaturberechnung</source>
        <translation>Calcolo della temperatura</translation>
    </message>
    <message>
        <source>Temperatur 1</source>
        <translation>Temperatura 1</translation>
    </message>
    <message>
        <source>Temperatur 2</source>
        <translation>Temperatura 2</translation>
    </message>
    <message>
        <source>Endtemperatur</source>
        <translation>Temperatura finale</translation>
    </message>
    <message>
        <source>Endmenge</source>
        <translation>Quantità finale</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>A&amp;iuto</translation>
    </message>
</context>
<context>
    <name>korvane::ui::TZoomForm</name>
    <message>
        <source>Bildanzeige - klicken Sie das Bild um zu schließen</source>
        <translation>Visualizzazione immagine - fai clic sull&apos;immagine per chiudere</translation>
    </message>
</context>
<context>
    <name>korvane::ui::UnitChoiceDialog</name>
    <message>
        <source>Einheiten</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Damit Korvane 4 die Werte korrekt anzeigt sollten jetzt noch die Maßeinheiten eingestellt werden:</source>
        <translation>Perché Korvane 4 mostri correttamente i valori, ora vanno impostate le unità di misura:</translation>
    </message>
    <message>
        <source>Bitte wählen Sie die Einheiten aus die Sie verwenden:</source>
        <translation>Scegli le unità che usi:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Metrisch (Meter, cm, Liter, °C)</source>
        <translation>Metrico (metri, cm, litri, °C)</translation>
    </message>
    <message>
        <source>Imperial (Foot, Inch, British Gallon, °F)</source>
        <translation>Imperiale (piedi, pollici, galloni imperiali, °F)</translation>
    </message>
    <message>
        <source>U.S. (Foot, Inch, U.S. Gallon, °F)</source>
        <translation>USA (piedi, pollici, galloni USA, °F)</translation>
    </message>
</context>
</TS>
